// Zek purchases: the critical chance with its cap, buying the allies and the tower behind
// their stages, the upgrade lines with their caps and the 999 limit, the offers of the Zek
// dialog, the spells and boosts, and the two Yes rules.
#include "shop/zek_purchases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sounds.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/spell_dialog.h"
#include "shop/zek_dialog.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

class ZekPurchases : public ShopTest {
 protected:
  // Writes 15, though the button table below sets 1 and the stage counts as cleared all the same.
  void clear(int stage) { gs().stg[static_cast<std::size_t>(stage)] = 15; }
  int opened_code() { return static_cast<int>(world.read(&QuesZek::message, -1.0)); }
};

// A critical level costs 5 x (level + 1): the first takes the 5 Zek of a new game, the next shows
// 10, and levels 15 and 20 ask 80 and 105 in the refusal cases below.
TEST_F(ZekPurchases, TheFirstCriticalLevelTakesTheNewGamesFiveZek) {
  shop_at_tab(3);
  tap(140, 350);
  EXPECT_EQ(opened_code(), 0);
  TextRecorder offer = frame_texts();
  EXPECT_TRUE(offer.has("Kobbin#Critical Probability#+ 5%")) << offer.all();
  EXPECT_TRUE(offer.has_at("5", 640)) << "the price under the offer: " << offer.all();
  yes();
  EXPECT_EQ(gs().zek, 0);
  EXPECT_EQ(gs().cre_lv, 1);
  EXPECT_EQ(gs().kb_atk_crep, 5);
  TextRecorder tab = frame_texts();
  EXPECT_TRUE(tab.has_at("lv.1 / 15", 305, 200)) << tab.all();
  EXPECT_TRUE(tab.has_at("10", 355, 225)) << "the next price, on the cell's third line: " << tab.all();
  EXPECT_TRUE(tab.has_at("5%", 380)) << "the chance, on the cell's fourth line";
  EXPECT_EQ(on_disk(SaveFile::Main, "kb_atk_crep"), 5);
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), 0);
}

// Below level 999 the price is tested first: at 15 of 15 a critical level costs 80, so 79 Zek
// gives notice 5 and 80 gives notice 4 for the cap. At 999 the order turns: Quessa there with no
// Zek gets 4, not 5. Quessa's upgrade price is the level plus 5, which is why 34 and 35 Zek are
// tried around the cap of 30.
TEST_F(ZekPurchases, CodesAnswerPriceBeforeCapAndStopAt999) {
  struct Case {
    const char* name;
    int code;
    std::function<void(GameState&)> set;
    int notice;
  } cases[] = {
      {"critical at its cap, 79 Zek", 0, [](GameState& g) { g.cre_lv = 15; g.zek = 79; }, 5},
      {"critical at its cap, 80 Zek", 0, [](GameState& g) { g.cre_lv = 15; g.zek = 80; }, 4},
      {"critical 15 after the raise", 0, [](GameState& g) { g.cre_lv = 15; g.cre_lv_max = 20; g.zek = 80; }, 0},
      {"critical 20 of 20, 105 Zek", 0, [](GameState& g) { g.cre_lv = 20; g.cre_lv_max = 20; g.zek = 105; }, 4},
      {"critical 20 of 20, 104 Zek", 0, [](GameState& g) { g.cre_lv = 20; g.cre_lv_max = 20; g.zek = 104; }, 5},
      {"Quessa with 19 Zek", 1, [](GameState& g) { g.zek = 19; }, 5},
      {"Pelloc with 29 Zek", 2, [](GameState& g) { g.zek = 29; }, 5},
      {"tower with 49 Zek", 3, [](GameState& g) { g.zek = 49; }, 5},
      {"Quessa 29 of 30, 34 Zek", 11, [](GameState& g) { g.quessa_skin = 0; g.quessa_lv = 29; g.zek = 34; }, 0},
      {"Quessa 30 of 30, 35 Zek", 11, [](GameState& g) { g.quessa_skin = 0; g.quessa_lv = 30; g.zek = 35; }, 4},
      {"Quessa 30 of 30, 34 Zek", 11, [](GameState& g) { g.quessa_skin = 0; g.quessa_lv = 30; g.zek = 34; }, 5},
      {"Quessa at 999, no Zek", 11,
       [](GameState& g) { g.quessa_skin = 0; g.quessa_lv = 999; g.quessa_lv_max = 999; g.zek = 0; }, 4},
      {"Pelloc 0 with 4 Zek", 12, [](GameState& g) { g.pelloc_skin = 0; g.zek = 4; }, 5},
      {"tower at 999", 13, [](GameState& g) { g.tower = 1; g.tower_lv = 999; g.tower_lv_max = 999; g.zek = 1e6; }, 4},
  };
  for (const Case& c : cases) {
    new_game();
    c.set(gs());
    GameState before = gs();
    audio().clear_events();
    EXPECT_EQ(zek1(world, c.code), c.notice) << c.name;
    EXPECT_EQ(notice(), c.notice) << c.name;
    if (c.notice) {
      EXPECT_EQ(gs().zek, before.zek) << c.name;
      EXPECT_EQ(audio().plays(snd::kShopRefusal), 1) << c.name;
      EXPECT_EQ(differences(gs(), before), "") << c.name;
    } else {
      EXPECT_LT(gs().zek, before.zek) << c.name;
    }
    EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), gs().zek) << c.name << ": refused or not, both files are written";
    // Cleared so that the next case cannot be judged by this one's notice.
    gs().message = 0;
  }
}

// Each buy code owns exactly its ally or the tower, charges its own price once, plays its own
// sound and writes what it changed to the main file.
TEST_F(ZekPurchases, EachBuyCodeOwnsItsAllyOrTowerForItsPrice) {
  struct Case {
    int code;
    double price;
    std::string_view sound;
    std::function<void(const GameState&)> owned;
    std::vector<std::string> main_fields;  // as written to the main file: field and value
  } cases[] = {
      {1, 20, snd::kQuessaJoin,
       [](const GameState& g) {
         EXPECT_EQ(g.quessa_skin, 0);
         EXPECT_EQ(g.quessa_skin_buy0, 1);
       },
       {"quessa_skin=0", "quessa_skin_buy0=1"}},
      {2, 30, snd::kPellocJoin,
       [](const GameState& g) {
         EXPECT_EQ(g.pelloc_skin, 0);
         EXPECT_EQ(g.pelloc_skin_buy0, 1);
       },
       {"pelloc_skin=0", "pelloc_skin_buy0=1"}},
      {3, 50, snd::kTowerBuild, [](const GameState& g) { EXPECT_EQ(g.tower, 1); }, {"tower=1"}},
  };
  for (const Case& c : cases) {
    remove_saves();  // a new game, not the last case's purchase read back
    new_game();
    // Seven more than the price: a buy that charged twice or emptied the balance would not leave
    // 7.
    gs().zek = c.price + 7;
    GameState before = gs();
    audio().clear_events();
    ASSERT_EQ(zek1(world, c.code), 0) << c.code;
    EXPECT_EQ(gs().zek, 7) << c.code;
    EXPECT_EQ(audio().plays(c.sound), 1) << c.code;
    c.owned(gs());
    // Nothing else changes: a buy touches only its own ownership fields and the balance.
    GameState expected = gs();
    // The fields of all three buys are put back, whichever was made, so this comparison cannot see
    // a buy that also took another ally. The three checks after it cover that.
    expected.zek = before.zek;
    expected.quessa_skin = before.quessa_skin;
    expected.quessa_skin_buy0 = before.quessa_skin_buy0;
    expected.pelloc_skin = before.pelloc_skin;
    expected.pelloc_skin_buy0 = before.pelloc_skin_buy0;
    expected.tower = before.tower;
    EXPECT_EQ(differences(expected, before), "") << c.code;
    if (c.code != 1) {
      // 0 is an owned skin, so "not owned" needs a value of its own. The tower is a plain 0 or 1.
      EXPECT_EQ(gs().quessa_skin, shop::kNotOwned) << c.code;
    }
    if (c.code != 2) {
      EXPECT_EQ(gs().pelloc_skin, shop::kNotOwned) << c.code;
    }
    if (c.code != 3) {
      EXPECT_EQ(gs().tower, 0) << c.code;
    }
    for (const std::string& fv : c.main_fields) {
      // The part before the sign is the key on disk and the rest its value, so
      // "quessa_skin_buy0=1" looks up quessa_skin_buy0 and expects 1.
      const std::size_t eq = fv.find('=');
      EXPECT_EQ(on_disk(SaveFile::Main, fv.substr(0, eq)), std::stod(fv.substr(eq + 1))) << c.code << " " << fv;
    }
    EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), 7) << c.code;
  }
}

TEST_F(ZekPurchases, UpgradeLinesAddTheirGainAtTheLevelBought) {
  gs().quessa_skin = 0;
  gs().pelloc_skin = 0;
  gs().tower = 1;
  gs().zek = 1e6;
  // At level 29 Quessa's upgrade costs 34 and also adds 34 attack, on top of the starting 5.
  gs().quessa_lv = 29;
  EXPECT_EQ(zek1(world, 11), 0);
  EXPECT_EQ(gs().quessa_atk, 5 + 34);
  EXPECT_EQ(gs().zek, 1e6 - 34);
  EXPECT_EQ(zek1(world, 12), 0);
  EXPECT_EQ(gs().pelloc_atk, 10 + 10);
  // The tower's period shrinks by 5 for each of its first twenty levels only.
  EXPECT_EQ(zek1(world, 13), 0);
  EXPECT_EQ(gs().tower_apd, 115);
  // The first level took the period from 120 to 115, and nineteen more take off 95, down to 20.
  // The twenty-first adds attack only, 65 by then.
  for (int i = 1; i < 20; ++i) zek1(world, 13);
  EXPECT_EQ(gs().tower_apd, 20);
  const double atk = gs().tower_atk;
  zek1(world, 13);
  EXPECT_EQ(gs().tower_atk, atk + 65);
  EXPECT_EQ(gs().tower_apd, 20);
  EXPECT_EQ(gs().tower_lv, 21);
  EXPECT_FALSE(zek_offer_text(gs(), 13).empty());
  // With Quessa's line at its end, the critical upgrade still sells, without a message.
  gs().quessa_lv = 999;
  gs().message = 0;
  EXPECT_EQ(zek1(world, 0), 0);
  EXPECT_EQ(notice(), 0);
}

TEST_F(ZekPurchases, TowerOfferShowsItsSpeedStepOnlyBelowLevelTwenty) {
  gs().tower = 1;
  clear(170);
  shop_at_tab(3);
  tap(440, 350);
  EXPECT_EQ(opened_code(), 13);
  TextRecorder offer = frame_texts();
  EXPECT_TRUE(offer.has("Tower.#Atk + 5")) << offer.all();
  // Five steps off the period, at 30 steps a second, make 0.17s. From level 20 the period no
  // longer shrinks, so the line must be gone from the second offer.
  EXPECT_TRUE(offer.has("Spd + 0.17  s")) << offer.all();
  no();
  // The level is set while no dialog is open, and the second tap builds a new offer from it.
  gs().tower_lv = 20;
  tap(440, 350);
  offer = frame_texts();
  EXPECT_TRUE(offer.has("Tower.#Atk + 65")) << offer.all();
  EXPECT_FALSE(offer.has("Spd + 0.17  s"));
}

// The codes fall into groups: 1 to 3 buy, 11 to 13 upgrade, 21 and 22 say that the ally is already
// owned, and 31 to 34 explain what is still lacking. An ally's upgrade button goes by ownership
// alone, so Quessa's gives 11 with no stage cleared. Pelloc with skin 3 is owned just as with skin
// 0.
TEST_F(ZekPurchases, ButtonsOpenTheCodeOfTheirStageAndOwnership) {
  struct Case {
    const char* name;
    double x, y;
    std::function<void(GameState&)> set;
    int code;
  } cases[] = {
      {"tower before stage 170", 440, 350, [](GameState&) {}, 33},
      {"tower to build", 440, 350, [](GameState& g) { g.stg[170] = 1; }, 3},
      {"tower built", 440, 350, [](GameState& g) { g.stg[170] = 1; g.tower = 1; }, 13},
      {"Quessa before stage 10", 140, 480, [](GameState&) {}, 34},
      {"Quessa to buy", 140, 480, [](GameState& g) { g.stg[10] = 1; }, 1},
      {"Quessa owned", 140, 480, [](GameState& g) { g.stg[10] = 1; g.quessa_skin = 0; }, 21},
      {"Pelloc before stage 50", 140, 610, [](GameState& g) { g.stg[10] = 1; }, 34},
      {"Pelloc to buy", 140, 610, [](GameState& g) { g.stg[50] = 1; }, 2},
      {"Pelloc owned", 140, 610, [](GameState& g) { g.stg[50] = 1; g.pelloc_skin = 3; }, 22},
      {"Quessa upgrade, not owned", 440, 480, [](GameState&) {}, 31},
      {"Quessa upgrade", 440, 480, [](GameState& g) { g.quessa_skin = 0; }, 11},
      {"Pelloc upgrade, not owned", 440, 610, [](GameState&) {}, 32},
      {"Pelloc upgrade", 440, 610, [](GameState& g) { g.pelloc_skin = 0; }, 12},
  };
  shop_at_tab(3);
  for (const Case& c : cases) {
    // The state is replaced under the open tab, so a button must pick its code from the state at
    // the tap, not from the one the shop was opened with.
    new_game();
    c.set(gs());
    tap(c.x, c.y);
    EXPECT_EQ(opened_code(), c.code) << c.name;
    // The dialog must close before the next case, or its tap would not reach the tab.
    no();
  }
}

TEST_F(ZekPurchases, BuyingQuessaTurnsHerButtonsAndAnExplainingCodeOnlyCloses) {
  clear(10);
  gs().zek = 20;
  shop_at_tab(3);
  tap(140, 480);
  TextRecorder offer = frame_texts();
  EXPECT_TRUE(offer.has("Quessa#Buy Champion!")) << offer.all();
  audio().clear_events();
  yes();
  EXPECT_EQ(audio().plays(snd::kQuessaJoin), 1);
  EXPECT_EQ(gs().zek, 0);
  EXPECT_EQ(gs().quessa_skin, 0);
  EXPECT_EQ(gs().quessa_skin_buy0, 1);
  step();
  EXPECT_EQ(world.first<ZekChmpBuy>()->frame_index(), 1);
  EXPECT_EQ(world.first<ZekChmpQuessaUp>()->frame_index(), 6);
  tap(140, 480);
  ASSERT_EQ(opened_code(), 21);
  EXPECT_TRUE(frame_texts().has("#Already have a champion."));
  // Yes on an explaining code changes no state but still writes both files, which the removal here
  // makes visible.
  remove_saves();
  GameState before = gs();
  yes();
  EXPECT_EQ(differences(gs(), before), "");
  EXPECT_TRUE(saved(SaveFile::Main));
  EXPECT_TRUE(saved(SaveFile::Gold));
}

TEST_F(ZekPurchases, ZekYesClosesOnAnyReleaseButBuysOnlyWhenArmed) {
  gs().zek = 100;
  shop_at_tab(3);
  tap(140, 350);
  // The press lands on the box, so Yes is not armed, and the release then falls on Yes. This
  // dialog closes on it without buying, while the spell dialog stays open in the same situation.
  press(360, 560);  // on the box
  step();
  release(300, 690);
  step();
  EXPECT_EQ(members<QuesZek>() + members<YesZek>() + members<NoZek>(), 0);
  EXPECT_EQ(gs().cre_lv, 0);
  EXPECT_EQ(gs().zek, 100);
  // The shop is suspended while a dialog is up. A dialog that closed without resuming it would
  // leave the tab dead.
  EXPECT_EQ(suspended_members<ShopControl>(), 0);
}

// The tab's cells keep to their columns: the left cells end before the right column's
// buttons, the boosts before the spell buttons, the right cells inside the panels.
TEST_F(ZekPurchases, TheCellsStayClearOfTheButtonsAndInsideThePanels) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> set;
  } cases[] = {
      {"new game", [](GameState&) {}},
      {"allies owned, tower built",
       [](GameState& g) {
         g.quessa_skin = 3;
         g.quessa_skin_buy0 = g.quessa_skin_buy3 = 1;
         g.pelloc_skin = 0;
         g.tower = 1;
         g.tower_lv = 25;
       }},
      {"late game",
       [](GameState& g) {
         g.quessa_skin = 0;
         g.pelloc_skin = 0;
         g.tower = 1;
         // Long figures push the texts to their widest, which is where a cell would first run
         // under a button.
         g.quessa_atk = 123456;
         g.pelloc_atk = 1234567;
         g.tower_atk = 99999;
         g.heal = g.revive = g.barrier = 999;
         g.kb_atk_crep = 100;
       }},
  };
  for (const Case& c : cases) {
    remove_saves();
    new_game();
    c.set(gs());
    shop_at_tab(3);
    MeasuringRecorder tab;
    ASSERT_TRUE(tab.ready());
    world.step(&tab);
    for (const TextRecorder::Line& l : tab.texts) {
      if (l.y < 290 || l.y > 1040) continue;  // the header, the balances and the advert row
      // Cells are told apart by their left edge and height. Those from x 480 on are the right
      // column and may reach 635. Those from x 200 on end by 396 in the upper rows, above y 680,
      // and by 376 in the boosts below. Texts left of 200 are not checked.
      if (l.left() >= 480) {
        EXPECT_LE(l.right(), 635) << c.name << ": " << l.text;
      } else if (l.left() >= 200 && l.y < 680) {
        EXPECT_LE(l.right(), 396) << c.name << ": " << l.text;
      } else if (l.left() >= 200) {
        EXPECT_LE(l.right(), 376) << c.name << ": " << l.text;
      }
    }
    // Shows that the case's state reached the tab: without allies it names the stage to clear,
    // with them the damage line. The std::string makes the comparison one of characters rather
    // than of pointers.
    EXPECT_TRUE(tab.has(c.name == std::string("new game") ? "after stage10 clear" : "Add damage mire Lv.10"))
        << c.name;
    tap(634, 178);
  }
}

// The tab's texts are white but for the current values and the charges, which are yellow.
TEST_F(ZekPurchases, PricesAreWhiteAndTheCurrentFiguresYellow) {
  gs().tower = 1;
  gs().quessa_skin = 0;
  gs().heal = 7;
  shop_at_tab(3);
  TextRecorder tab = frame_texts();
  struct Case {
    const char* text;
    double x, y;
    Color colour;
  } cases[] = {
      {"5", 225, 355, kWhite},            // the critical level's price
      {"10", 605, 330, kWhite},           // the built tower's upgrade price
      {"5", 525, 485, kWhite},            // Quessa's upgrade price
      {"10", 225, 770, kWhite},           // Smite
      {"1", 505, 770, kWhite},            // Heal
      {"Current Critical", 200, 380, kWhite},
      // At their x or just after a label that reaches further (any x, -1, here):
      {"0%", -1, 380, shop::kYellow},    // the chance now
      {"5", -1, 510, shop::kYellow},     // Quessa's attack now
      {"7 개", -1, 695, shop::kYellow},  // Heal's charges
  };
  // The position matters as much as the text: "5" is a white price at y 355 and 485 but a yellow
  // attack figure at y 510.
  for (const Case& c : cases) {
    bool found = false;
    for (const TextRecorder::Line& l : tab.texts)
      if (l.text == c.text && (c.x < 0 || l.x == c.x) && l.y == c.y) {
        found = true;
        EXPECT_EQ(l.color, c.colour) << c.text << " at " << c.x << "," << c.y;
      }
    // Without this, a text that moved or vanished would skip its colour check and pass.
    EXPECT_TRUE(found) << c.text << " at " << c.x << "," << c.y << " in " << tab.all();
  }
}

class Spells : public ShopTest {
 protected:
  // Spells 0 to 2 stand in the left column and 3 to 5 in the right, top to bottom, so spell 4 is
  // at x 420, y 740 + 120 = 860.
  double spell_x(int s) { return s < 3 ? 140 : 420; }
  double spell_y(int s) { return 740 + 120.0 * (s % 3); }
};

// The first three switch on a boost and set its timer to 9000. The last three add one charge to
// the 3 of a new game.
TEST_F(Spells, EachSpellCostsItsZekAndSetsItsValue) {
  struct Case {
    int spell;
    double price;
    std::vector<std::pair<double GameState::*, double>> after;
  } cases[] = {
      {0, 10, {{&GameState::zek_per_item, 40}, {&GameState::item_zek_time, 9000}}},
      {1, 10, {{&GameState::exp_item, 1}, {&GameState::item_exp_time, 9000}}},
      {2, 10, {{&GameState::gold_item, 1}, {&GameState::item_gold_time, 9000}}},
      {3, 1, {{&GameState::heal, 4}}},
      {4, 3, {{&GameState::revive, 4}}},
      {5, 5, {{&GameState::barrier, 4}}},
  };
  gs().zek = 1000;
  shop_at_tab(3);
  for (const Case& c : cases) {
    // All six purchases draw on one balance of 1000, so a price is the difference across its own
    // Yes.
    const double zek = gs().zek;
    tap(spell_x(c.spell), spell_y(c.spell));
    ASSERT_EQ(world.read(&QuesSpell::spell, -1.0), c.spell);
    TextRecorder offer = frame_texts();
    EXPECT_TRUE(offer.has(shop::spells()[static_cast<std::size_t>(c.spell)].offer)) << offer.all();
    const GameState before = gs();
    yes();
    EXPECT_EQ(zek - gs().zek, c.price) << c.spell;
    for (auto [field, value] : c.after) EXPECT_EQ(gs().*field, value) << c.spell;
    // A spell moves its own fields and the balance, nothing else.
    GameState rest = gs();
    rest.zek = before.zek;
    for (auto [field, value] : c.after) rest.*field = before.*field;
    EXPECT_EQ(differences(rest, before), "") << c.spell;
  }
  // The gold boost was bought three purchases earlier and still reads 9000, so its timer did not
  // run while the shop was open.
  EXPECT_EQ(on_disk(SaveFile::Main, "item_gold_time"), 9000);
  EXPECT_EQ(on_disk(SaveFile::Main, "barrier"), 4);
}

TEST_F(Spells, ARunningBoostIsRefilledNotLengthened) {
  gs().zek = 10;
  // The boost is already on with 100 left. Buying it again must end at 9000, not 9100, and keep
  // the effect at 40 instead of doubling it, for the full price of 10.
  gs().zek_per_item = 40;
  gs().item_zek_time = 100;
  EXPECT_EQ(buy_spell(world, 0), 0);
  EXPECT_EQ(gs().item_zek_time, 9000);
  EXPECT_EQ(gs().zek_per_item, 40);
  EXPECT_EQ(gs().zek, 0);
}

TEST_F(Spells, HealWithoutZekRefusesAndTheDialogCloses) {
  gs().zek = 0;
  shop_at_tab(3);
  // Spell 3, Heal, stands here. Its dialog opens even with no Zek, and the refusal waits for Yes.
  tap(420, 740);
  audio().clear_events();
  yes();
  EXPECT_EQ(notice(), 5);
  EXPECT_EQ(audio().plays(snd::kShopRefusal), 1);
  EXPECT_EQ(gs().heal, 3);
  EXPECT_EQ(members<QuesSpell>() + members<YesSpell>() + members<NoSpell>(), 0);
}

TEST_F(Spells, AReleaseOverYesAfterAPressElsewhereLeavesTheSpellDialogOpen) {
  gs().zek = 50;
  shop_at_tab(3);
  tap(140, 740);
  press(360, 560);
  step();
  // A release counts here only after a press on Yes itself, so nothing is bought and the dialog
  // stays usable: the full tap that follows buys for 10.
  release(300, 690);
  step();
  EXPECT_EQ(members<QuesSpell>(), 1);
  EXPECT_EQ(members<YesSpell>(), 1);
  EXPECT_EQ(gs().zek, 50);
  yes();
  EXPECT_EQ(gs().zek, 40);
  EXPECT_EQ(members<QuesSpell>(), 0);
}

TEST_F(Spells, TheTabShowsChargesWithTheCounterWord) {
  gs().heal = 7;
  shop_at_tab(3);
  TextRecorder tab = frame_texts();
  EXPECT_TRUE(tab.has("7 개")) << tab.all();
  EXPECT_TRUE(tab.has("Upgrade your friends with Zek and get a buff effect!"));
  EXPECT_TRUE(tab.has("after stage10 clear"));
  EXPECT_TRUE(tab.has("Atk5 /Spd0.50")) << tab.all();
}

}  // namespace
}  // namespace vm::test
