// Level-cap raises: each cap's step and highest value, the refusals, the codes the buttons
// open, the dialog's hold on the last page's controls, and its Yes rule.
#include "frontend/home.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/page_arrows.h"
#include "shop/level_caps.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "game/sounds.h"
#include "shop/shop_cover.h"
#include "shop/shop_tables.h"
#include "tests/shop/screen_stand_ins.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Exercises cap raises at two levels: lvmaxup is called directly on a state set by hand, and the
// same raises are reached by tapping a Fire button and answering the QuesFire dialog it opens. The
// tests work on the fixture's world, game state and audio log, so a case starts from new_game or
// sets the fields it depends on. Tests that tap must call build_page first, since without it there
// is no button to hit. Save files are removed just before the step under test, so a file found
// later can only come from that step.
class LevelCaps : public ShopTest {
 protected:
  // The last page's controls: the final stage, the shop button, the arrow, home, the caps.
  void build_page() {
    world.create<IllustDevil>(40, 150);
    world.create<PointMenu>(360, 640);
    world.create<Pre>(60, 1200);
    world.create<Home>(660, 1200);
    create_level_cap_buttons(world);
  }
  // The faces fill two rows of four, 144 apart. Face 18 gives (18 - 13) % 4 = 1, so x is 288, and
  // being 17 or more it lies in the lower row at y 1000.
  static double fire_x(int face) { return 144 + 144.0 * ((face - 13) % 4); }
  static double fire_y(int face) { return face < 17 ? 860 : 1000; }
  void tap_fire(int face) { tap(fire_x(face), fire_y(face)); }
};

TEST_F(LevelCaps, EachCapRisesByItsStepUpToItsHighestValue) {
  using GS = GameState;
  // Spans do not own what they point to, so these arrays must outlive the table of cases below.
  const std::array<std::string_view, 1> purchase{snd::kPurchase}, tower{snd::kTowerCap};
  const std::span<const std::string_view> hero{snd::kHeroLevelCap};
  const std::span<const std::string_view> quessa = snd::quessa_voice(snd::AllyVoice::LevelCap);
  const std::span<const std::string_view> pelloc = snd::pelloc_voice(snd::AllyVoice::LevelCap);
  struct Case {
    const char* name;
    int code;
    // A pointer to member lets one loop set and read a different cap field in each case.
    double GS::*cap;
    // The pairs cover a full step and a clipped one: the hero's 50 goes to 60, but 90 stops at 99
    // and not at 100. The critical cap moves by 5.
    double from, to;
    std::span<const std::string_view> sounds;  // one of these plays
  } cases[] = {
      {"hero 50", 0, &GS::kb_lvmax, 50, 60, hero},
      {"hero 90", 0, &GS::kb_lvmax, 90, 99, hero},
      {"Quessa 30", 1, &GS::quessa_lv_max, 30, 40, quessa},
      {"Quessa 990", 1, &GS::quessa_lv_max, 990, 999, quessa},
      {"Pelloc 30", 2, &GS::pelloc_lv_max, 30, 40, pelloc},
      {"tower 995", 3, &GS::tower_lv_max, 995, 999, tower},
      {"critical 15", 4, &GS::cre_lv_max, 15, 20, purchase},
      {"attack items 50", 5, &GS::item_atkmaxa, 50, 60, purchase},
      {"trap items 990", 6, &GS::item_splmaxa, 990, 999, purchase},
      {"health items 50", 7, &GS::item_helmaxa, 50, 60, purchase},
  };
  // The pool sizes are pinned because the count of plays below would still pass if a voice line
  // dropped out of its list.
  ASSERT_EQ(hero.size(), 6u);
  ASSERT_EQ(quessa.size(), 4u);
  ASSERT_EQ(pelloc.size(), 7u);
  for (const Case& c : cases) {
    new_game();
    gs().*c.cap = c.from;
    std::vector<double GS::*> moved{c.cap};
    // Codes 5 to 7 are the item families, numbered from 0 once 5 is taken off, so code 6 is family
    // 1. The tiers start level with the case's own cap, and each is noted as a field that may
    // move.
    if (c.code >= 5)
      for (const shop::ItemTier& tier : shop::item0(static_cast<shop::ItemFamily>(c.code - 5)).tiers) {
        gs().*tier.cap = c.from;
        moved.push_back(tier.cap);
      }
    // Exactly the price: the raise must accept a balance of 100 and leave 0.
    gs().zek = 100;
    // The snapshot follows the setup, so only what lvmaxup changes can show up as a difference.
    GameState before = gs();
    audio().clear_events();
    EXPECT_EQ(lvmaxup(world, c.code), 0) << c.name;
    EXPECT_EQ(gs().*c.cap, c.to) << c.name;
    EXPECT_EQ(gs().zek, 0) << c.name;
    // The plays are summed over the whole pool, so one voice line must sound, whichever is picked.
    EXPECT_EQ(plays_of(c.sounds), 1) << c.name;
    EXPECT_EQ(audio().plays(snd::kShopRefusal), 0) << c.name;
    // The raise moves its own cap (or its family's five) and the balance, nothing else.
    GameState rest = gs();
    // The expected changes are undone in a copy, and what still differs from the snapshot is a
    // side effect. Restoring a field listed twice does no harm.
    rest.zek = before.zek;
    for (double GS::*f : moved) rest.*f = before.*f;
    EXPECT_EQ(differences(rest, before), "") << c.name;
  }
  // An item family's five tier caps move together.
  new_game();
  gs().zek = 100;
  // A full step from 990 would reach 1000, so the tiers must be clipped to 999.
  for (const shop::ItemTier& tier : shop::item0(shop::ItemFamily::Atk).tiers) gs().*tier.cap = 990;
  lvmaxup(world, 5);
  for (const shop::ItemTier& tier : shop::item0(shop::ItemFamily::Atk).tiers) EXPECT_EQ(gs().*tier.cap, 999);
}

// Three rows have a cap at its highest and no Zek, so both refusals apply, and notice 4 shows
// which is tested first. Quessa's row has 1000 Zek, so money cannot be the cause. The last row is
// one Zek short of the price with its cap still open, and gets notice 5.
TEST_F(LevelCaps, TheCapTestComesBeforeThePrice) {
  struct Case {
    const char* name;
    int code;
    std::function<void(GameState&)> set;
    int notice;
  } cases[] = {
      {"hero at 99", 0, [](GameState& g) { g.kb_lvmax = 99; g.zek = 0; }, 4},
      {"Quessa at 999", 1, [](GameState& g) { g.quessa_lv_max = 999; g.zek = 1000; }, 4},
      {"critical at 20", 4, [](GameState& g) { g.cre_lv_max = 20; g.zek = 0; }, 4},
      {"health items at 999", 7, [](GameState& g) { g.item_helmaxa = 999; g.zek = 0; }, 4},
      {"99 Zek", 2, [](GameState& g) { g.zek = 99; }, 5},
  };
  for (const Case& c : cases) {
    new_game();
    c.set(gs());
    GameState before = gs();
    audio().clear_events();
    EXPECT_EQ(lvmaxup(world, c.code), c.notice) << c.name;
    EXPECT_EQ(notice(), c.notice) << c.name;
    EXPECT_EQ(audio().plays(snd::kShopRefusal), 1) << c.name;
    // A refusal must leave the state as it was, so the snapshot is taken after the case's setup.
    EXPECT_EQ(differences(gs(), before), "") << c.name;
    gs().message = 0;
  }
}

TEST_F(LevelCaps, TheDialogHoldsThePageAndItsYesRaisesAndWritesBothFiles) {
  build_page();
  gs().zek = 250;
  gs().kb_lvmax = 90;
  tap_fire(13);
  ASSERT_EQ(members<QuesFire>(), 1);
  // The dialog's message holds the code of the button, face 13 less 13.
  EXPECT_EQ(world.read(&QuesFire::message, -1.0), 0);
  for (int n : {suspended_members<IllustDevil>(), suspended_members<PointMenu>(), suspended_members<Pre>(),
                suspended_members<Home>()})
    EXPECT_EQ(n, 1);
  EXPECT_EQ(suspended_members<Fire>(), 8);
  EXPECT_TRUE(shop_holds_back_key(world));
  TextRecorder offer = frame_texts();
  // The text offers the clipped step: from 90 only 9 levels remain up to 99.
  EXPECT_TRUE(offer.has("Kobbin Max Level.#Upgrades#the maximum level to 9.")) << offer.all();
  EXPECT_TRUE(offer.has("100"));
  remove_saves();
  yes();
  EXPECT_EQ(gs().kb_lvmax, 99);
  EXPECT_EQ(gs().zek, 150);
  // Counts cannot be negative, so a sum of 0 proves that box, Yes and No are each gone.
  EXPECT_EQ(members<QuesFire>() + members<FireYes>() + members<FireNo>(), 0);
  EXPECT_EQ(suspended_members<Fire>() + suspended_members<PointMenu>() + suspended_members<Pre>() +
                suspended_members<Home>() + suspended_members<IllustDevil>(),
            0);
  EXPECT_EQ(on_disk(SaveFile::Gold, "kb_lvmax"), 99);
  // The critical cap was not touched here. Finding its 15 on disk shows that Yes wrote the main
  // file as well as the currency file.
  EXPECT_EQ(on_disk(SaveFile::Main, "cre_lv_max"), 15);
  // At its highest the hero's cap offers only the explanation, whose Yes just closes.
  tap_fire(13);
  // 100 lies outside the codes 0 to 7 and marks the explanation. The 150 Zek left would pay for
  // another raise, so the unchanged balance below shows that this Yes buys nothing.
  EXPECT_EQ(world.read(&QuesFire::message, -1.0), 100);
  EXPECT_TRUE(frame_texts().has("#You have already reached#the maximum level."));
  yes();
  EXPECT_EQ(gs().zek, 150);
  EXPECT_EQ(notice(), 0);
}

TEST_F(LevelCaps, EachButtonOpensItsCode) {
  build_page();
  for (int face = 13; face <= 20; ++face) {
    tap_fire(face);
    EXPECT_EQ(world.read(&QuesFire::message, -1.0), face - 13) << face;
    // The dialog suspends the other buttons, so it has to close before the next face can be
    // tapped.
    no();
    EXPECT_EQ(members<QuesFire>(), 0) << face;
  }
  gs().cre_lv_max = 20;
  tap_fire(17);
  EXPECT_EQ(world.read(&QuesFire::message, -1.0), 100);
  no();
  gs().quessa_lv_max = 999;
  tap_fire(14);
  EXPECT_EQ(world.read(&QuesFire::message, -1.0), 1) << "this cap is offered at its highest value and refused there";
  // With enough Zek for the price, the refusal can only come from the cap.
  gs().zek = 500;
  yes();
  EXPECT_EQ(notice(), 4);
  EXPECT_EQ(gs().zek, 500);
}

TEST_F(LevelCaps, AYesReleaseAfterAPressElsewhereClosesWithoutARaiseButWrites) {
  build_page();
  gs().zek = 100;
  tap_fire(15);
  remove_saves();
  // The press lands away from Yes and only the release falls on it, so the button was never armed.
  press(360, 560);
  step();
  release(300, 690);
  step();
  EXPECT_EQ(members<QuesFire>(), 0);
  EXPECT_EQ(gs().pelloc_lv_max, 30);
  EXPECT_EQ(gs().zek, 100);
  EXPECT_TRUE(saved(SaveFile::Main));
  EXPECT_TRUE(saved(SaveFile::Gold));
}

TEST_F(LevelCaps, NoWritesNothingAndThePressTintsTheButton) {
  build_page();
  Fire* hp = nullptr;
  // The button is looked up by face because the page holds eight of the same kind. The pointer is
  // kept to compare its tint before and after the release.
  world.each<Fire>([&](Fire& f) {
    if (f.face == 20) hp = &f;
  });
  ASSERT_NE(hp, nullptr);
  press(fire_x(20), fire_y(20));
  step();
  EXPECT_EQ(hp->tint, (Color{100, 85, 73, 255}));
  release(fire_x(20), fire_y(20));
  step();
  EXPECT_EQ(hp->tint, kWhite);
  // Removed after the dialog has opened, so the checks below concern No alone.
  remove_saves();
  no();
  EXPECT_EQ(members<QuesFire>(), 0);
  EXPECT_FALSE(saved(SaveFile::Main));
  EXPECT_FALSE(saved(SaveFile::Gold));
}

TEST_F(LevelCaps, PlacementsPutTheEightButtonsWithTheirFaces) {
  Placements p;
  place_level_cap_buttons(p);
  ASSERT_EQ(p.list().size(), 8u);
  // The list holds makers, not entities: no button exists until each maker is called with the
  // world.
  for (const auto& make : p.list()) make(world);
  int found = 0;
  world.each<Fire>([&](Fire& f) {
    EXPECT_EQ(f.x, fire_x(f.face)) << f.face;
    EXPECT_EQ(f.y, fire_y(f.face)) << f.face;
    ++found;
  });
  // Without this count the checks inside the loop would pass on an empty world.
  EXPECT_EQ(found, 8);
}

}  // namespace
}  // namespace vm::test
