// Gold items and elixirs: the order of an item's refusals, what a level adds and costs, the
// caps up to 999, the tab's cells, and the elixir dialog.
#include "shop/gold_items.h"

#include <gtest/gtest.h>

#include "game/sounds.h"
#include "shop/elixir_dialog.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

using shop::ItemFamily;

// Checks buying with gold at two levels: item1 called directly with a table of records, and taps
// on tab 2 that go through the real buttons. An item button buys at once, while an elixir button
// opens a QuesPos, YesPos and NoPos dialog whose Yes decides. Outcomes are read from the record,
// the notice number, the sounds, the drawn texts and the save files. Levels and caps are set
// before a purchase, as the price and the answer depend on them.
class GoldItems : public ShopTest {};

TEST_F(GoldItems, AnItemsAnswerDependsOnItsLevelCapTheTierBelowAndGold) {
  // Notice 0 is a purchase, 2 a tier below under level 10, 3 too little gold, 4 a level at its
  // cap. Level 999 answers first, even with no gold and the tier below at 0. Gold comes before the
  // ordinary cap: at level 50 the price is 900 + 50 x 50 = 3400, so 3399 gives 3 and 3400 gives 4.
  struct Case {
    const char* name;
    int tier;  // of the attack family
    double level, cap, below, gold;
    int notice;
  } cases[] = {
      {"new game, first tier", 1, 0, 50, 0, 1500, 0},
      {"tier 2 with the first at 9", 2, 0, 50, 9, 99999, 2},
      {"tier 2 with the first at 10", 2, 0, 50, 10, 2000, 0},
      {"gold one short", 1, 0, 50, 0, 899.5, 3},
      {"at the cap, gold short of the next price", 1, 50, 50, 0, 3399, 3},
      {"at the cap with enough gold", 1, 50, 50, 0, 3400, 4},
      {"at 999 before anything else", 2, 999, 999, 0, 0, 4},
      {"caps raised to 999", 3, 998, 999, 10, 1e6, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh record, so levels and attack gained in one do not reach the
    // next.
    new_game();
    const shop::ItemFamilyDef& atk = shop::item0(ItemFamily::Atk);
    const shop::ItemTier& tier = atk.tiers[static_cast<std::size_t>(c.tier - 1)];
    gs().*tier.level = c.level;
    gs().*tier.cap = c.cap;
    // Tiers count from 1 in the table and from 0 in the array, so the tier below is at tier - 2.
    // The first tier has none, and its "below" value is unused.
    if (c.tier > 1) gs().*atk.tiers[static_cast<std::size_t>(c.tier - 2)].level = c.below;
    gs().gold = c.gold;
    // Read after the level is set by hand, so the check sees just the gain of this one purchase.
    const double atk_before = gs().kb_atk_tt;
    audio().clear_events();
    EXPECT_EQ(item1(world, c.tier - 1), c.notice) << c.name;
    EXPECT_EQ(notice(), c.notice) << c.name;
    if (c.notice) {
      EXPECT_EQ(audio().plays(snd::kShopRefusal), 1) << c.name;
      EXPECT_EQ(gs().gold, c.gold) << c.name;
      EXPECT_EQ(gs().*tier.level, c.level) << c.name;
      EXPECT_EQ(gs().kb_atk_tt, atk_before) << c.name;
    } else {
      EXPECT_EQ(audio().plays(snd::kPurchase), 1) << c.name;
      // The price is that of the level held before the purchase, not of the one reached.
      EXPECT_EQ(gs().gold, c.gold - shop::item_price(tier, c.level)) << c.name;
      EXPECT_EQ(gs().*tier.level, c.level + 1) << c.name;
      EXPECT_EQ(gs().kb_atk_tt, atk_before + tier.gain) << c.name;
    }
    gs().message = 0;
  }
}

TEST_F(GoldItems, EachFamilyRaisesItsOwnStat) {
  gs().gold = 100000;
  // Below the maximum, so that a purchase which also healed would show.
  gs().kb_hp = 40;
  shop_at_tab(2);
  tap(140, 350);  // attack tier 1
  tap(140, 550);  // trap tier 1
  tap(140, 750);  // health tier 1
  EXPECT_EQ(gs().kb_atk_tt, 3 + 1);
  EXPECT_EQ(gs().kb_mushroom_tt, 14 + 7);
  EXPECT_EQ(gs().kb_hpmax, 100 + 2);
  EXPECT_EQ(gs().kb_hp, 40) << "a health level raises the maximum only";
  // The first-level prices of attack, trap and health. One purchase must reach both files: the
  // gold in one, the item level in the other.
  EXPECT_EQ(gs().gold, 100000 - 900 - 1200 - 500);
  EXPECT_EQ(on_disk(SaveFile::Gold, "gold"), gs().gold);
  EXPECT_EQ(on_disk(SaveFile::Main, "item_hela"), 1);
}

TEST_F(GoldItems, TierOneToTenThenTierTwo) {
  gs().gold = 1e6;
  shop_at_tab(2);
  // Nine purchases, one short of the level that opens tier 2.
  for (int i = 0; i < 9; ++i) tap(140, 350);
  tap(250, 350);
  EXPECT_EQ(notice(), 2);
  EXPECT_EQ(gs().item_atkb, 0);
  // Taken after the nine purchases, so the differences below cover the tenth level and then the
  // first of tier 2.
  const double before = gs().gold;
  tap(140, 350);  // the tenth level costs 900 + 50 x 9
  EXPECT_EQ(before - gs().gold, 1350);
  tap(250, 350);
  EXPECT_EQ(gs().item_atkb, 1);
  EXPECT_EQ(before - gs().gold, 1350 + 2000);
}

TEST_F(GoldItems, TheCellsShowLevelsGainsAndPrices) {
  // Half a coin under the first price. The gold is shown rounded down as 899, so the screen never
  // suggests that 900 can be paid.
  gs().gold = 899.5;
  shop_at_tab(2);
  TextRecorder tab = frame_texts();
  for (const char* line : {"Lv.0 / 50", "lv.0 / 50", "+1 Atk", "+100 Spl", "+20 HP", "900",
                           "Upgrade items to gold and get a buff effect.", "899", "Elixir of Wrath", "650"})
    EXPECT_TRUE(tab.has(line)) << line << " in " << tab.all();
  EXPECT_TRUE(tab.has("20000")) << "the first price of the last trap tier";
  gs().item_atka = 999;
  // The cap is raised with the level, as it would otherwise stay at 50.
  gs().item_atkmaxa = 999;
  tab = frame_texts();
  EXPECT_TRUE(tab.has("Lv.999 / 999"));
  EXPECT_TRUE(tab.has("MAX")) << "no next level past 999";
}

class Elixirs : public ShopTest {
 protected:
  // Buttons are 130 apart, so e runs from 0 at x 140 to 3 at x 530. It opens the shop itself; a
  // second purchase in the same visit taps the button directly.
  void open_elixir(int e) {
    shop_at_tab(2);
    tap(140 + 130.0 * e, 950);
  }
};

TEST_F(Elixirs, AtLevelThirtyAnElixirCosts6450AndASecondRefillsIt) {
  gs().kb_lv = 30;
  gs().gold = 20000;
  open_elixir(0);
  ASSERT_EQ(members<QuesPos>(), 1);
  EXPECT_EQ(world.read(&QuesPos::item_pos), 0);
  // The prices tested in this file, 650, 6450 and 20250 at levels 1, 30 and 99, fit 450 + 200 x
  // level.
  EXPECT_EQ(world.first<YesPos>()->item_pos_gold, 6450);
  yes();
  EXPECT_EQ(gs().item_pos0, 0.25);
  EXPECT_EQ(gs().item_pos0_time, 5400);
  // Nearly run out, so a refill to 5400 can be told from an extension to 5500.
  gs().item_pos0_time = 100;
  tap(140, 950);
  yes();
  // The strength does not add up either: a second elixir leaves 0.25, not 0.5.
  EXPECT_EQ(gs().item_pos0, 0.25);
  EXPECT_EQ(gs().item_pos0_time, 5400) << "refilled, not lengthened";
  EXPECT_EQ(gs().gold, 20000 - 12900);
  EXPECT_EQ(on_disk(SaveFile::Main, "item_pos0_time"), 5400);
  EXPECT_EQ(on_disk(SaveFile::Gold, "gold"), 20000 - 12900);
}

// A dialog's price stands beside its currency icon: centred at 360 while short (the first
// critical level's 5 Zek), and pushed right of the icon when it is long (an elixir costs 650
// gold at hero level 1 and 20250 at level 99).
TEST_F(Elixirs, ADialogsPriceNeverRunsUnderItsIcon) {
  struct Case {
    double kb_lv;
    int tab;
    double x, y;  // the opener
    const char* price;
    bool centred;
  } cases[] = {{1, 3, 140, 350, "5", true}, {1, 2, 140, 950, "650", false}, {99, 2, 140, 950, "20250", false}};
  for (const Case& c : cases) {
    new_game();
    gs().kb_lv = c.kb_lv;
    shop_at_tab(c.tab);
    tap(c.x, c.y);
    TextRecorder dialog = frame_texts();
    const TextRecorder::Line* price = dialog.find(c.price);
    const TextRecorder::Sprite* icon = dialog.find_sprite("currency_icon");
    ASSERT_NE(price, nullptr) << c.price << " in " << dialog.all();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->x, 320);
    EXPECT_EQ(price->y, 640);
    // The icon is placed by its centre, so its right edge is half its width past x. The text's
    // left edge must lie beyond that.
    EXPECT_GT(price->left(), icon->x + icon->width / 2) << c.price;
    if (c.centred) {
      EXPECT_EQ(price->x, 360) << c.price;
    }
    // Closes the dialog and then the shop, so the next case can open its own tab.
    no();
    tap(634, 178);
  }
}

TEST_F(Elixirs, EachButtonBuysItsOwnElixir) {
  gs().gold = 1e6;
  // Indexed by button, so that one loop can check all four elixirs after each purchase.
  double GameState::*values[] = {&GameState::item_pos0, &GameState::item_pos1, &GameState::item_pos2,
                                 &GameState::item_pos3};
  double GameState::*times[] = {&GameState::item_pos0_time, &GameState::item_pos1_time, &GameState::item_pos2_time,
                                &GameState::item_pos3_time};
  shop_at_tab(2);
  for (int e = 0; e < 4; ++e) {
    tap(140 + 130.0 * e, 950);
    TextRecorder dialog = frame_texts();
    EXPECT_TRUE(dialog.has(shop::elixirs()[static_cast<std::size_t>(e)].dialog)) << dialog.all();
    yes();
    for (int other = 0; other < 4; ++other) {
      // Earlier elixirs stay active and later ones stay untouched: after button 1, slots 0 and 1
      // hold 0.25 and slots 2 and 3 hold 0.
      EXPECT_EQ(gs().*values[other], other <= e ? 0.25 : 0) << e << " " << other;
      EXPECT_EQ(gs().*times[other], other <= e ? 5400 : 0) << e << " " << other;
    }
  }
}

TEST_F(Elixirs, TooLittleGoldRefusesClosesAndWrites) {
  // One short of the 650 an elixir costs at level 1.
  gs().gold = 649;
  open_elixir(2);
  // Removed once the dialog is open, so the files checked below come from the refused Yes.
  remove_saves();
  audio().clear_events();
  yes();
  EXPECT_EQ(notice(), 3);
  EXPECT_EQ(audio().plays(snd::kShopRefusal), 1);
  EXPECT_EQ(gs().item_pos2, 0);
  EXPECT_EQ(gs().gold, 649);
  EXPECT_EQ(members<QuesPos>() + members<YesPos>() + members<NoPos>(), 0);
  EXPECT_EQ(on_disk(SaveFile::Gold, "gold"), 649);
  EXPECT_TRUE(saved(SaveFile::Main));
}

TEST_F(Elixirs, NoChangesAndWritesNothingAndTheShopWorksAgain) {
  gs().gold = 5000;
  open_elixir(1);
  remove_saves();
  audio().clear_events();
  // Press and release are split to show that the refusal sound belongs to the press, before the
  // dialog closes.
  press(420, 690);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  release(420, 690);
  step();
  EXPECT_EQ(gs().gold, 5000);
  EXPECT_EQ(gs().item_pos1, 0);
  EXPECT_FALSE(saved(SaveFile::Main));
  EXPECT_FALSE(saved(SaveFile::Gold));
  EXPECT_EQ(members<QuesPos>() + members<YesPos>() + members<NoPos>(), 0);
  // The 5000 gold covers the first attack level at 900, so a level of 1 proves that the button
  // took the tap.
  tap(140, 350);
  EXPECT_EQ(gs().item_atka, 1) << "the item buttons answer again";
}

}  // namespace
}  // namespace vm::test
