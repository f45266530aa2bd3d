// Skins: the tiles' locks and worn marks, buying and wearing, the allies' skins behind the
// allies, the bonuses that stay with a purchase, the dialog's texts and the wearers' voices.
#include "shop/skins.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/sounds.h"

#include "shop/skin_dialog.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

using shop::SkinSet;

class Skins : public ShopTest {
 protected:
  struct Place {
    double x, y;
  };
  // The point to tap for skin k of a set. Skins 0 to 4 stand on the set's first row and later ones
  // on a second row 100 lower, shifted 30 to the right: hero skin 7 is at 370, 435.
  static Place tile(SkinSet set, int k) {
    const double row = set == SkinSet::Hero ? 335 : set == SkinSet::Quessa ? 565 : 795;
    return k < 5 ? Place{140 + 100.0 * k, row} : Place{170 + 100.0 * (k - 5), row + 100};
  }
  void tap_tile(SkinSet set, int k) {
    Place p = tile(set, k);
    tap(p.x, p.y);
  }
  // The overlay of a tile (lock or worn mark) shown this frame.
  template <class Overlay>
  bool shows(int face) {
    // True when at least one visible overlay has this face. Faces are 20 + k for the lock on tile
    // k and 40 + k for its worn mark. A hidden overlay and a missing one both give false.
    bool shown = false;
    world.each<Overlay>([&](Overlay& o) { shown = shown || (o.face == face && o.visible); });
    return shown;
  }
  // The code the open dialog holds for a set: k to wear skin k, 100 + k to buy it, 10000 when the
  // ally must be bought first. The fallback of -1 matches none of these, so a dialog that failed
  // to open cannot pass for code 0.
  int code(SkinSet set) {
    switch (set) {
      case SkinSet::Hero: return static_cast<int>(world.read(&Ques::kbn_skin_message, -1.0));
      case SkinSet::Quessa: return static_cast<int>(world.read(&Ques::quessa_skin_message, -1.0));
      case SkinSet::Pelloc: return static_cast<int>(world.read(&Ques::pelloc_skin_message, -1.0));
    }
    return -1;
  }
};

TEST_F(Skins, AtNewGameTheClassicHeroIsWornAndEverythingElseIsLocked) {
  shop_at_tab(4);
  step();
  EXPECT_TRUE(shows<SkinLock>(40)) << "the worn mark on the hero's classic tile";
  // The hero's loop starts at 1 because the classic skin is owned from the start. The allies'
  // loops below start at 0: until an ally is bought, even its classic skin is locked.
  for (int k = 1; k < 10; ++k) {
    EXPECT_TRUE(shows<SkinLock>(20 + k)) << k;
    EXPECT_FALSE(shows<SkinLock>(40 + k)) << k;
  }
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(shows<SkinLockQuessa>(20 + k)) << k;
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(shows<SkinLockPelloc>(20 + k)) << k;
  EXPECT_FALSE(shows<SkinLockQuessa>(40));
  EXPECT_TRUE(frame_texts().has_at("5", 240, 420)) << "the balance line shows 5 Zek";
}

TEST_F(Skins, BuyingWithTooLittleZekRefusesClosesAndChangesNothingButTheFiles) {
  shop_at_tab(4);
  tap_tile(SkinSet::Hero, 1);
  ASSERT_EQ(code(SkinSet::Hero), 101);
  TextRecorder offer = frame_texts();
  EXPECT_TRUE(offer.has("Buy Skin.")) << offer.all();
  EXPECT_TRUE(offer.has("Atk + 3 Spl + 5")) << offer.all();
  EXPECT_TRUE(offer.has_at("10", 640)) << "the price under the offer: " << offer.all();
  // With the files gone, finding them again after Yes proves that the refused purchase still
  // saved.
  remove_saves();
  GameState before = gs();
  audio().clear_events();
  yes();
  // Checked apart from the state comparison, which ignores the notice number.
  EXPECT_EQ(notice(), 5);
  EXPECT_EQ(audio().plays(snd::kShopRefusal), 1);
  EXPECT_EQ(differences(gs(), before), "");
  EXPECT_EQ(members<Ques>() + members<Yes>() + members<No>(), 0);
  EXPECT_TRUE(saved(SaveFile::Main));
  EXPECT_TRUE(saved(SaveFile::Gold));
}

TEST_F(Skins, BuyingWearsTheSkinAddsItsBonusAndTheBonusStaysWhenAnotherIsWorn) {
  // Exactly the price, so this also covers the edge where the balance just suffices and ends at 0.
  gs().zek = 10;
  shop_at_tab(4);
  tap_tile(SkinSet::Hero, 1);
  // Clears what opening the dialog may have played, so the counts below belong to Yes alone.
  audio().clear_events();
  yes();
  EXPECT_EQ(gs().zek, 0);
  EXPECT_EQ(gs().kbn_skin, 1);
  EXPECT_EQ(gs().kbn_skin_buy1, 1);
  // The new-game attack of 3 plus the skin's 3; the next line adds 5 to the starting 14 in the
  // same way.
  EXPECT_EQ(gs().kb_atk_tt, 3 + 3);
  EXPECT_EQ(gs().kb_mushroom_tt, 14 + 5);
  EXPECT_EQ(plays_of(snd::kClassicSkin), 1) << "one of the hero's classic skin lines";
  EXPECT_EQ(on_disk(SaveFile::Main, "kbn_skin_buy1"), 1);
  // The overlays are checked after a step, which lets them follow the new state: the lock leaves
  // tile 1 and the worn mark moves there from tile 0.
  step();
  EXPECT_FALSE(shows<SkinLock>(21));
  EXPECT_TRUE(shows<SkinLock>(41));
  EXPECT_FALSE(shows<SkinLock>(40));
  // Wearing the classic skin again is free and keeps the bonus.
  tap_tile(SkinSet::Hero, 0);
  EXPECT_EQ(code(SkinSet::Hero), 0);
  EXPECT_TRUE(frame_texts().has("Change to classic skin."));
  yes();
  EXPECT_EQ(gs().kbn_skin, 0);
  EXPECT_EQ(gs().kb_atk_tt, 6);
  EXPECT_EQ(gs().zek, 0);
  tap_tile(SkinSet::Hero, 1);
  EXPECT_EQ(code(SkinSet::Hero), 1) << "an owned skin is never offered for sale again";
  EXPECT_TRUE(frame_texts().has("Change to Outlaw skin."));
}

TEST_F(Skins, SkinsFourAndEightHaveTheirOwnVoices) {
  gs().kbn_skin_buy4 = 1;
  gs().kbn_skin_buy8 = 1;
  // The answer is given directly, without a dialog. A code below 100 means wearing, so no Zek is
  // needed, and 0 is the result of an accepted answer.
  EXPECT_EQ(skin_answer(world, SkinSet::Hero, 4), 0);
  EXPECT_EQ(skin_answer(world, SkinSet::Hero, 8), 0);
  EXPECT_EQ(plays_of(snd::kSkin4Skin), 1);
  EXPECT_EQ(plays_of(snd::kSkin8Skin), 1);
  EXPECT_EQ(plays_of(snd::kClassicSkin), 0);
  gs().quessa_skin_buy0 = gs().pelloc_skin_buy0 = 1;
  skin_answer(world, SkinSet::Quessa, 0);
  skin_answer(world, SkinSet::Pelloc, 0);
  EXPECT_EQ(plays_of(snd::quessa_voice(snd::AllyVoice::Skin)), 1);
  EXPECT_EQ(plays_of(snd::pelloc_voice(snd::AllyVoice::Skin)), 1);
}

TEST_F(Skins, AnAllysSkinsWaitForTheAlly) {
  // More than enough for either skin tried, so the refusal can only come from the missing ally and
  // not from the price.
  gs().zek = 1000;
  shop_at_tab(4);
  // The classic skin and a later one get the same code, since the missing ally is decided before
  // the skin's own price or flag matters.
  for (int k : {0, 3}) {
    tap_tile(SkinSet::Quessa, k);
    EXPECT_EQ(code(SkinSet::Quessa), 10000) << k;
    TextRecorder offer = frame_texts();
    EXPECT_TRUE(offer.has("You need to buy a champion.")) << offer.all();
    EXPECT_TRUE(offer.has("Save Quessa.")) << offer.all();
    GameState before = gs();
    audio().clear_events();
    yes();
    EXPECT_EQ(differences(gs(), before), "") << k;
    EXPECT_EQ(audio().events().size(), 0u) << "no popup and no sound";
  }
  tap_tile(SkinSet::Pelloc, 5);
  EXPECT_EQ(code(SkinSet::Pelloc), 10000);
  EXPECT_TRUE(frame_texts().has("Save Pelloc."));
  no();
  // Bought: the classic tile opens and is worn; the other skins keep their locks.
  gs().quessa_skin = 0;
  // Sets the ally's ownership directly instead of going through its purchase; the step that
  // follows brings the overlays up to date.
  gs().quessa_skin_buy0 = 1;
  step();
  EXPECT_FALSE(shows<SkinLockQuessa>(20));
  EXPECT_TRUE(shows<SkinLockQuessa>(40));
  for (int k = 1; k < 9; ++k) EXPECT_TRUE(shows<SkinLockQuessa>(20 + k)) << k;
  tap_tile(SkinSet::Quessa, 2);
  EXPECT_EQ(code(SkinSet::Quessa), 102);
}

TEST_F(Skins, EveryAllySkinBoughtAddsUpToItsSetsTotals) {
  GameState& g = gs();
  g.zek = 10000;
  // Worn skin 0 and the classic flag together stand for a bought ally. Without them the skins
  // would be held back with code 10000.
  g.quessa_skin = g.pelloc_skin = 0;
  g.quessa_skin_buy0 = g.pelloc_skin_buy0 = 1;
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(skin_answer(world, SkinSet::Quessa, 100 + k), 0) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(skin_answer(world, SkinSet::Pelloc, 100 + k), 0) << k;
  // The eight cuts add up to 48, taking the period from 60 to 12. Pelloc's five cuts of 15 take
  // 150 down to 75.
  EXPECT_EQ(g.quessa_apd, 12);
  EXPECT_EQ(g.quessa_atk, 5 + 177);
  EXPECT_EQ(g.pelloc_apd, 75);
  EXPECT_EQ(g.pelloc_atk, 10 + 270);
  // Five additions of 0.3 need not give exactly 1.5 in floating point, hence the tolerance.
  EXPECT_NEAR(g.pelloc_ground, 1.5, 1e-12);
  // Each purchase also puts the skin on, so the last one bought in each set is the one worn.
  EXPECT_EQ(g.quessa_skin, 8);
  EXPECT_EQ(g.pelloc_skin, 5);
  EXPECT_EQ(g.zek, 10000 - 450 - 330);
  EXPECT_EQ(g.quessa_skin_buy8 + g.pelloc_skin_buy5, 2);
}

// Every skin for sale, one at a time from a fresh game: its own price, its own flag, its own
// bonus, worn at once; no other flag moves, and from then on its tile offers wearing it.
TEST_F(Skins, EachSkinBoughtSetsItsOwnFlagAndChargesItsOwnPrice) {
  using GS = GameState;
  struct Row {
    double price, first, second;  // hero: attack, trap; Quessa: attack, period cut; Pelloc: blast, period cut
  };
  struct Set {
    SkinSet set;
    // Entry i belongs to skin i + 1 and lines up with rows[i], so both lists must keep the same
    // order and length.
    std::vector<double GS::*> flags;  // skin 1 onwards
    std::vector<Row> rows;
  } sets[] = {
      {SkinSet::Hero,
       {&GS::kbn_skin_buy1, &GS::kbn_skin_buy2, &GS::kbn_skin_buy3, &GS::kbn_skin_buy4, &GS::kbn_skin_buy5,
        &GS::kbn_skin_buy6, &GS::kbn_skin_buy7, &GS::kbn_skin_buy8, &GS::kbn_skin_buy9},
       {{10, 3, 5}, {20, 5, 10}, {30, 7, 20}, {40, 10, 30}, {50, 15, 45}, {60, 22, 65}, {70, 30, 90},
        {80, 40, 120}, {100, 50, 150}}},
      {SkinSet::Quessa,
       {&GS::quessa_skin_buy1, &GS::quessa_skin_buy2, &GS::quessa_skin_buy3, &GS::quessa_skin_buy4,
        &GS::quessa_skin_buy5, &GS::quessa_skin_buy6, &GS::quessa_skin_buy7, &GS::quessa_skin_buy8},
       {{20, 5, 5}, {30, 7, 5}, {40, 10, 5}, {50, 15, 5}, {60, 20, 7}, {70, 30, 7}, {80, 40, 7}, {100, 50, 7}}},
      {SkinSet::Pelloc,
       {&GS::pelloc_skin_buy1, &GS::pelloc_skin_buy2, &GS::pelloc_skin_buy3, &GS::pelloc_skin_buy4,
        &GS::pelloc_skin_buy5},
       {{30, 10, 15}, {50, 30, 15}, {70, 50, 15}, {80, 80, 15}, {100, 100, 15}}},
  };
  for (const Set& st : sets) {
    for (std::size_t i = 0; i < st.rows.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      const Row& r = st.rows[i];
      remove_saves();
      // The save files must go first: new_game loads from the save folder and would otherwise
      // bring back the previous skin's purchase.
      new_game();
      GS& g = gs();
      g.quessa_skin = g.pelloc_skin = 0;
      g.quessa_skin_buy0 = g.pelloc_skin_buy0 = 1;
      // The 2 left over shows the exact charge: a wrong price would leave another balance or be
      // refused.
      g.zek = r.price + 2;
      const GS before = g;
      ASSERT_EQ(skin_code(g, st.set, k), 100 + k) << k;
      ASSERT_EQ(skin_answer(world, st.set, 100 + k), 0) << k;
      EXPECT_EQ(g.zek, 2) << k;
      // The expected state is the one before the purchase with just the intended changes applied.
      // Comparing whole states then catches a wrong flag or a bonus given to another wearer as
      // well as a missing change.
      GS expected = before;
      expected.zek = 2;
      expected.*st.flags[i] = 1;
      switch (st.set) {
        case SkinSet::Hero:
          expected.kbn_skin = k;
          expected.kb_atk_tt += r.first;
          expected.kb_mushroom_tt += r.second;
          break;
        case SkinSet::Quessa:
          expected.quessa_skin = k;
          expected.quessa_atk += r.first;
          // The allies' second figure is subtracted because it shortens a period, while the hero's
          // second figure is added.
          expected.quessa_apd -= r.second;
          break;
        case SkinSet::Pelloc:
          expected.pelloc_skin = k;
          expected.pelloc_atk += r.first;
          expected.pelloc_apd -= r.second;
          // The same for every Pelloc skin, so it has no column in the rows.
          expected.pelloc_ground += 0.3;
          break;
      }
      EXPECT_EQ(differences(g, expected), "") << static_cast<int>(st.set) << " skin " << k;
      EXPECT_EQ(skin_code(g, st.set, k), k) << "bought, skin " << k << " is offered to wear";
    }
  }
}

TEST_F(Skins, TheAllyOffersShowTheirPeriodsInSeconds) {
  GameState& g = gs();
  g.quessa_skin = g.pelloc_skin = 0;
  g.quessa_skin_buy0 = g.pelloc_skin_buy0 = 1;
  shop_at_tab(4);
  tap_tile(SkinSet::Quessa, 1);
  TextRecorder offer = frame_texts();
  // Periods are shown divided by 30: a cut of 5 reads 5 / 30 = 0.17, a cut of 7 reads 0.23 and
  // Pelloc's 15 reads 0.50.
  EXPECT_TRUE(offer.has("Atk + 5 Spd + 0.17")) << offer.all();
  // Closes this dialog before the next tile is tapped, so the following texts come from a new
  // offer.
  no();
  tap_tile(SkinSet::Quessa, 5);
  EXPECT_TRUE(frame_texts().has("Atk + 20 Spd + 0.23"));
  no();
  tap_tile(SkinSet::Pelloc, 3);
  offer = frame_texts();
  EXPECT_TRUE(offer.has("Spl + 50 Cool - 0.50s")) << offer.all();
  EXPECT_TRUE(offer.has("Range + 0.30")) << offer.all();
}

TEST_F(Skins, NoRefusesOnItsPressAndOnlyAnArmedReleaseCloses) {
  shop_at_tab(4);
  tap_tile(SkinSet::Hero, 2);
  audio().clear_events();
  // Press and release are sent apart, with a step after each, to tell what the press does from
  // what the release does.
  press(420, 690);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  // Letting go away from the button leaves the dialog open and disarms No, so a later release
  // cannot close it without a new press.
  release(600, 1000);
  step();
  EXPECT_EQ(members<Ques>(), 1);
  EXPECT_FALSE(world.first<No>()->armed);
  // A press that begins off a tile and ends on it opens nothing.
  no();
  // The dialog was closed just above, so a dialog found at the end could only come from this
  // release over the tile.
  press(600, 1000);
  step();
  Place p = tile(SkinSet::Hero, 3);
  release(p.x, p.y);
  step();
  EXPECT_EQ(members<Ques>(), 0);
}

}  // namespace
}  // namespace vm::test
