// Traps and mana: planting in trap mode with its lock, the refusals for want of mana or
// charges, the recharge and the mana regeneration, the spore burst, and the way the field
// taps share the attack flags with the attack button.
#include <cmath>
#include <set>

#include "battle/auto_btn.h"
#include "battle/mushroom.h"
#include "game/sounds.h"
#include "state/message.h"
#include "tests/battle/hero_battle_fixture.h"

namespace vm {
namespace {

class Traps : public test::HeroBattleFixture {
 protected:
  void press_at(double x, double y) {
    press(x, y);
    step();
    release(x, y);
    step();
  }
  void trap_mode() { press_at(SkiconR::kX, SkiconR::kY); }
  // Opens a battle with charges and mana in hand, past the start lock.
  void ready(double charges = 3, double mana = 100) {
    open_battle([&] {
      gs().kb_mushquantity = charges;
      gs().kb_mana = mana;
      gs().step = 0;  // no charge comes back during the test
    });
    step_to(100);
  }
  int traps() { return world.count<Mushroom>(); }
};

TEST_F(Traps, ATapInTrapModePlantsForOneChargeAndItsManaAndStaysInTrapMode) {
  ready();
  trap_mode();
  EXPECT_EQ(audio().plays(snd::kTrapMode), 1);
  double mana = gs().kb_mana;
  press_at(300, 500);
  ASSERT_EQ(traps(), 1);
  EXPECT_EQ(world.count<Mushroom1>(), 1);
  EXPECT_EQ(world.first<Mushroom>()->x, 300);
  EXPECT_EQ(world.first<Mushroom>()->y, 500);
  EXPECT_EQ(gs().kb_mushquantity, 2);
  EXPECT_NEAR(gs().kb_mana, mana - gs().kb_mushmana, 0.1);  // a little regained since
  EXPECT_EQ(audio().plays(snd::kTrap), 1);
  EXPECT_EQ(world.count<KbBullet1>(), 0);  // trap mode fires nothing
  EXPECT_EQ(trap_button().delaysk, 1);
  step(5);
  press_at(400, 500);
  EXPECT_EQ(traps(), 2);
}

TEST_F(Traps, SkinEightSpeaksATrapLineInPlaceOfTheTrapSound) {
  gs().kbn_skin = 8;
  ready();
  trap_mode();
  press_at(300, 500);
  ASSERT_EQ(traps(), 1);
  EXPECT_EQ(audio().plays(snd::kTrap), 0);
  int lines = 0;
  for (std::string_view line : snd::kSkin8Trap) lines += audio().plays(line);
  EXPECT_EQ(lines, 1);
}

TEST_F(Traps, TheTrapAndItsFlashTakeTheWornSkinsFrameAndSizeAndTheFlashFades) {
  for (double skin : {0.0, 4.0, 9.0}) {
    SCOPED_TRACE(skin);
    gs().kbn_skin = skin;
    ready();
    trap_mode();
    press(300, 500);
    step();  // the flash's first update
    release(300, 500);
    ASSERT_EQ(traps(), 1);
    Mushroom& trap = the<Mushroom>();
    Mushroom1& flash = the<Mushroom1>();
    for (const Entity* e : {static_cast<const Entity*>(&trap), static_cast<const Entity*>(&flash)}) {
      EXPECT_EQ(e->frame_index(), static_cast<int>(skin));
      EXPECT_DOUBLE_EQ(e->xscale, 1 + 0.05 * skin);
      EXPECT_DOUBLE_EQ(e->yscale, 1 + 0.05 * skin);
    }
    EXPECT_NEAR(flash.alpha, 0.97, 1e-9);
    step(28);  // its 29th update
    ASSERT_EQ(world.count<Mushroom1>(), 1);
    EXPECT_NEAR(flash.alpha, 1 - 29 * 0.03, 1e-9);
    step();  // its 30th
    EXPECT_EQ(world.count<Mushroom1>(), 0);
    EXPECT_EQ(traps(), 1);  // the trap itself stays until something removes it
  }
  gs().kbn_skin = 0;
}

TEST_F(Traps, TwoTapsWithinThreeFramesPlantOneTrap) {
  struct Case {
    int gap;
    int traps;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    ready();
    trap_mode();
    press(300, 500);
    step(c.gap);
    press(350, 500);
    step();
    EXPECT_EQ(traps(), c.traps);
  }
}

TEST_F(Traps, TooLittleManaShowsItsNoticeAndEndsTrapMode) {
  ready(3, 5);
  gs().kb_manain_tt = 0.3;  // 1 mana a frame, so it comes back soon
  button().delay_auto = 0;  // a running cooldown ends with the refusal
  trap_mode();
  gs().kb_mana = 5;
  press_at(300, 500);
  EXPECT_EQ(traps(), 0);
  EXPECT_EQ(gs().kb_mushquantity, 3);
  EXPECT_EQ(world.count<Message>(), 1);
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  EXPECT_EQ(trap_button().delaysk, 0);
  EXPECT_EQ(trap_button().delaysk2, 0);
  EXPECT_EQ(button().delay, 1);
  EXPECT_EQ(button().delay2, 1);
  EXPECT_EQ(button().delay_auto, 1);
  // The message popup shows notice 10 until it ends.
  EXPECT_EQ(gs().message, 10);
  step(20);
  trap_mode();
  press_at(300, 500);
  EXPECT_EQ(traps(), 1);
}

TEST_F(Traps, NoChargeShowsItsNoticeAndEndsTrapModeOnlyWhenTheToggleSaysSo) {
  struct Case {
    double trans;
    double trap_mode_after;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trans);
    gs().trans = c.trans;
    ready(0);
    trap_mode();
    press_at(300, 500);
    EXPECT_EQ(traps(), 0);
    EXPECT_EQ(gs().message, 11);
    EXPECT_EQ(audio().plays(snd::kRefusal), 1);
    EXPECT_EQ(trap_button().delaysk, c.trap_mode_after);
    EXPECT_EQ(button().delay2, 1 - c.trap_mode_after);
  }
}

TEST_F(Traps, TheToggleFlipsTheSwitch) {
  gs().trans = 0;
  ready();
  press_at(TransBtn::kX, TransBtn::kY);
  EXPECT_EQ(gs().trans, 1);
  EXPECT_EQ(the<TransBtn>().frame_index(), 1);
  press_at(TransBtn::kX, TransBtn::kY);
  EXPECT_EQ(gs().trans, 0);
  EXPECT_EQ(audio().plays(snd::kSelect), 2);
}

TEST_F(Traps, ChargesRechargeOneAtATimeUpToTheMaximumAndTheCounterKeepsItsPlace) {
  gs().kb_delaysk_tt = 150;
  gs().kb_mushquantitymax = 5.5;  // the whole part counts
  open_battle([&] {
    gs().kb_mushquantity = 4;
    gs().step = 100;  // left by the last battle
  });
  step_to(48);
  EXPECT_EQ(gs().kb_mushquantity, 4);
  step();  // frame 49, its 50th update: the counter reaches 150
  EXPECT_EQ(gs().kb_mushquantity, 5);
  EXPECT_EQ(gs().step, 0);
  step(300);
  EXPECT_EQ(gs().kb_mushquantity, 5);  // full: the counter stands
  EXPECT_EQ(gs().step, 0);
  gs().step = 70;
  gs().kb_mushquantity = 4;  // a planting
  step(80);
  EXPECT_EQ(gs().kb_mushquantity, 5);  // resumed from 70
}

TEST_F(Traps, ManaRegainsItsShareASecondAndPassesItsMaximumByOneFrameAtMost) {
  gs().kb_mana_tt = 100;
  gs().kb_manain_tt = 0.03;  // 0.1 a frame
  open_battle([&] { gs().kb_mana = 99.95; });
  EXPECT_NEAR(gs().kb_mana, 100.05, 1e-9);  // frame 0 added one frame's gain
  EXPECT_EQ(trap_button().mana, 0);
  step(10);
  EXPECT_NEAR(gs().kb_mana, 100.05, 1e-9);  // stays there until spent
  gs().kb_mana = 50;
  step(30);
  // The first update below the maximum only raises the flag again: 29 gains.
  EXPECT_NEAR(gs().kb_mana, 52.9, 1e-9);
}

TEST_F(Traps, TheButtonGreysWithoutAChargeOrWithoutTheMana) {
  struct Case {
    double charges, mana;
    int frame;
  } cases[] = {{1, 50, SkiconR::kReadyFrame}, {0, 50, SkiconR::kGreyFrame}, {1, 5, SkiconR::kGreyFrame}};
  for (const Case& c : cases) {
    ready(c.charges, c.mana);
    gs().kb_manain_tt = 0;
    gs().kb_mana = c.mana;
    step();
    EXPECT_EQ(trap_button().frame_index(), c.frame) << c.charges << " " << c.mana;
  }
}

TEST_F(Traps, ATrapBurstsIntoSevenSporesWhateverRemovesIt) {
  ready();
  auto* trap = world.create<Mushroom>(300, 500);
  trap->destroy();
  std::set<double> directions;
  world.each<MushroomAdd>([&](MushroomAdd& s) {
    directions.insert(s.direction);
    EXPECT_EQ(s.angle, s.direction);
    EXPECT_EQ(s.speed, 5);
  });
  EXPECT_EQ(directions, (std::set<double>{45, 90, 135, 180, 225, 270, 315}));
  step(29);
  EXPECT_EQ(world.count<MushroomAdd>(), 7);
  const MushroomAdd& up = *world.first<MushroomAdd>();
  EXPECT_NEAR(std::hypot(up.x - 300, up.y - 500), 29 * 5.0, 1e-6);
  step();
  EXPECT_EQ(world.count<MushroomAdd>(), 0);  // gone on their 30th update
}

TEST_F(Traps, AMonsterSetsOffATrapAndTheSporesSlowIt) {
  ready();
  trap_mode();
  Monster& m = spawn(2, 300, 400);
  press_at(300, 470);
  ASSERT_EQ(traps(), 1);
  step_until([&] { return traps() == 0; }, 100);
  EXPECT_EQ(traps(), 0);
  EXPECT_LT(m.monhp, m.monhpmax);
  EXPECT_EQ(world.count<MushroomAdd>(), 7);
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
}

TEST_F(Traps, AReleaseOverTheAttackButtonLetsATapFireAndPlantAtOnce) {
  ready();
  trap_mode();
  release(BulletSys::kX, BulletSys::kY);  // no press on the button first
  step();
  EXPECT_EQ(button().delay2, 1);
  EXPECT_EQ(trap_button().delaysk, 1);
  press_at(300, 500);
  EXPECT_EQ(traps(), 1);
  EXPECT_EQ(world.count<KbBullet1>(), 1);
}

TEST_F(Traps, AfterTrapModeTheFirstButtonPressOnlySwitchesBack) {
  ready();
  still(2, 360, 400);
  trap_mode();
  press(BulletSys::kX, BulletSys::kY);
  step();
  EXPECT_EQ(world.count<KbBullet1>(), 0);
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
  release(BulletSys::kX, BulletSys::kY);
  step();
  press_at(BulletSys::kX, BulletSys::kY);
  EXPECT_EQ(audio().plays(snd::kAttack), 1);
  EXPECT_EQ(the<AtkBtnEff>().x, BulletSys::kX);
}

TEST_F(Traps, TheRingFollowsTrapMode) {
  ready();
  EXPECT_EQ(the<AtkBtnEff>().x, BulletSys::kX);
  trap_mode();
  EXPECT_EQ(the<AtkBtnEff>().x, SkiconR::kX);
  double before = the<AtkBtnEff>().angle;
  step();
  EXPECT_EQ(the<AtkBtnEff>().angle, before - 15);
}

}  // namespace
}  // namespace vm
