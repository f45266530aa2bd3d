// The hero and his attack controls: the first frames of a battle, the shared cooldown, the
// target choice between the monster groups, where shots leave from and how they turn,
// auto-fire, and the hero's timed writes of the currency and materials files.
#include <cmath>
#include <vector>

#include "battle/ad_parent.h"
#include "battle/auto_btn.h"
#include "battle/target_choice.h"
#include "battle/tower.h"
#include "battle/warrior_parent.h"
#include "game/sounds.h"
#include "tests/battle/hero_battle_fixture.h"

namespace vm {
namespace {

class HeroControls : public test::HeroBattleFixture {
 protected:
  // Presses and releases at (x, y) on battle frame f (press on f, release on f + 1).
  void tap_on(long long f, double x, double y) {
    step_to(f - 1);
    press(x, y);
    step();
    release(x, y);
    step();
  }
  void press_on(long long f, double x, double y) {
    step_to(f - 1);
    press(x, y);
    step();
  }
  int shots() { return world.count<KbBullet1>(); }
};

constexpr double kButtonX = BulletSys::kX, kButtonY = BulletSys::kY;
constexpr double kTrapX = SkiconR::kX, kTrapY = SkiconR::kY;
constexpr double kAutoX = AutoBtn::kX, kAutoY = AutoBtn::kY;

TEST_F(HeroControls, TapsFireFromFrame30AndTheButtonFromFrame91) {
  struct Case {
    const char* name;
    bool tap;  // else the attack button
    long long frame;
    int shots;
  } cases[] = {
      {"tap on frame 29", true, 29, 0},
      {"tap on frame 30", true, 30, 1},
      {"button on frame 90", false, 90, 0},
      {"button on frame 91", false, 91, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle();
    still(2, 360, 500);
    press_on(c.frame, c.tap ? 360 : kButtonX, c.tap ? 600 : kButtonY);
    EXPECT_EQ(shots(), c.shots);
    EXPECT_EQ(audio().plays(snd::kAttack), c.shots);
  }
}

TEST_F(HeroControls, ATapFiresOnAnEmptyFieldButTheButtonNeedsATarget) {
  open_battle();
  press_on(100, kButtonX, kButtonY);
  EXPECT_EQ(shots(), 0);
  step(30);
  press_on(battle_frame() + 1, 500, 400);
  EXPECT_EQ(shots(), 1);
}

TEST_F(HeroControls, AnEarlyButtonPressSwitchesAutoFireAndTrapModeOff) {
  open_battle();
  still(2, 360, 500);
  gs().auto_btn = 1;
  press_on(40, kTrapX, kTrapY);
  ASSERT_EQ(trap_button().delaysk, 1);
  press_on(50, kButtonX, kButtonY);
  EXPECT_EQ(gs().auto_btn, 0);
  EXPECT_EQ(trap_button().delaysk, 0);
  EXPECT_EQ(trap_button().delaysk2, 0);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(audio().plays(snd::kSelect), 1);  // the press came in trap mode (delay2 0)
}

TEST_F(HeroControls, OneCooldownOfOneAttackPeriodAfterEveryShot) {
  gs().kb_atkspd_tt = 26;
  struct Case {
    long long after;
    bool tap;
    int shots;
  } cases[] = {{25, false, 1}, {26, false, 2}, {25, true, 1}, {26, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.after) + (c.tap ? " tap" : " button"));
    open_battle();
    still(2, 360, 300);
    press_on(100, kButtonX, kButtonY);
    release(kButtonX, kButtonY);
    step();
    ASSERT_EQ(shots(), 1);
    EXPECT_EQ(button().frame_index(), BulletSys::kCoolingFrame);
    EXPECT_LT(button().atk_time, 26);  // the bar fills while the period runs
    press_on(100 + c.after, c.tap ? 500 : kButtonX, c.tap ? 600 : kButtonY);
    EXPECT_EQ(audio().plays(snd::kAttack), c.shots);
  }
}

TEST_F(HeroControls, TheCooldownBarCountsDrawnFramesAndFillsWhenReady) {
  open_battle();
  still(2, 360, 300);
  press_on(100, kButtonX, kButtonY);
  EXPECT_EQ(button().atk_time, 1);  // set to 0 by the shot, one drawn frame since
  step(10);
  EXPECT_EQ(button().atk_time, 11);
  step_to(126);
  EXPECT_EQ(button().delay_auto, 1);
  EXPECT_EQ(button().atk_time, gs().kb_atkspd_tt);
  EXPECT_EQ(button().frame_index(), BulletSys::kReadyFrame);
}

// The bars that one frame draws, as drawn.
class BarDraw final : public NullDraw {
 public:
  struct Bar {
    Rect r;
    double fraction;
    Color empty, full;
    std::optional<Color> border, background;
  };
  void health_bar(const Rect& r, double fraction, Color empty, Color full, std::optional<Color> border,
                  std::optional<Color> background) override {
    bars.push_back({r, fraction, empty, full, border, background});
  }
  const Bar* with_full(Color full) const {
    for (const Bar& b : bars)
      if (b.full == full && b.empty == Color{128, 128, 128, 255}) return &b;
    return nullptr;
  }
  std::vector<Bar> bars;
};

TEST_F(HeroControls, TheCooldownAndRechargeBarsSitOverTheirButtons) {
  gs().kb_atkspd_tt = 40;
  gs().kb_delaysk_tt = 150;
  gs().kb_mushquantitymax = 5;
  open_battle([&] { gs().kb_mushquantity = 2; });
  still(2, 360, 300);
  press_on(100, kButtonX, kButtonY);
  step(9);
  BarDraw canvas;
  world.step(&canvas);  // the bars' counters take this drawn frame too
  struct Case {
    const char* name;
    Color full;
    Rect button;
    double left, right;  // px inside the button's left and right edges
    double fraction;
  } cases[] = {
      {"attack cooldown", {0, 255, 255, 255}, button().outline(), 10, 30, 11.0 / 40},
      {"trap recharge", {0, 128, 0, 255}, trap_button().outline(), 30, 10, trap_button().atk_time / 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BarDraw::Bar* bar = canvas.with_full(c.full);
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->r.x1, c.button.x1 + c.left);
    EXPECT_DOUBLE_EQ(bar->r.x2, c.button.x2 - c.right);
    EXPECT_DOUBLE_EQ(bar->r.y1, c.button.y1 - 15);
    EXPECT_DOUBLE_EQ(bar->r.y2, c.button.y1 - 10);
    EXPECT_NEAR(bar->fraction, c.fraction, 1e-9);
    EXPECT_EQ(bar->background, (Color{64, 64, 64, 255}));
    EXPECT_TRUE(bar->border.has_value());
  }
  // The buttons at scale 1.2: the bars lie over them, clear of the field's touch area.
  EXPECT_DOUBLE_EQ(canvas.with_full({0, 255, 255, 255})->r.x1, 240);
  EXPECT_DOUBLE_EQ(canvas.with_full({0, 128, 0, 255})->r.x2, 480);
  EXPECT_GT(canvas.with_full({0, 128, 0, 255})->r.y1, Mrground::kBottom);
  EXPECT_GT(trap_button().atk_time, 0);
}

// Which presses make a sound: the auto-fire toggle at every flip, the trap button only
// when it switches trap mode on, the attack button's select only in trap mode.
TEST_F(HeroControls, EachControlSoundsOnlyWhenItChangesSomething) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> presses;
    int select, trap_mode;
  } cases[] = {
      {"auto-fire on and off", {{kAutoX, kAutoY}, {kAutoX, kAutoY}}, 2, 0},
      {"trap button twice", {{kTrapX, kTrapY}, {kTrapX, kTrapY}}, 0, 1},
      {"trap mode, attack button, trap mode again",
       {{kTrapX, kTrapY}, {kButtonX, kButtonY}, {kTrapX, kTrapY}}, 1, 2},
      {"attack button in attack mode", {{kButtonX, kButtonY}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs().auto_btn = 0;
    open_battle();
    long long f = 40;
    for (auto [x, y] : c.presses) {
      press_on(f, x, y);
      f += 5;
    }
    EXPECT_EQ(audio().plays(snd::kSelect), c.select);
    EXPECT_EQ(audio().plays(snd::kTrapMode), c.trap_mode);
  }
  gs().auto_btn = 0;
}

TEST_F(HeroControls, TargetChoiceBetweenTheGroups) {
  // Oldest melee at index 0, oldest ranged at index 0; the aim fields say which was taken.
  struct Mon {
    int kind;
    double x, y;
  };
  struct Case {
    const char* name;
    std::vector<Mon> monsters;
    std::optional<double> hero;  // the direction taken: 11 melee, 22 ranged
  } cases[] = {
      {"empty field", {}, std::nullopt},
      {"melee alone, in the field", {{2, 360, 300}}, 11},
      {"melee alone, at y 160", {{2, 360, 160}}, std::nullopt},
      {"ranged alone, at y 161", {{3, 360, 161}}, 22},
      {"melee nearer", {{2, 360, 700}, {3, 360, 400}}, 11},
      {"ranged nearer", {{2, 360, 400}, {3, 360, 700}}, 22},
      {"equally near: melee", {{2, 300, 600}, {3, 420, 600}}, 11},
      {"the group's nearest decides, not its oldest",
       {{2, 360, 300}, {3, 360, 500}, {2, 360, 800}}, 11},
      {"an oldest melee at y 160 holds everything",
       {{2, 360, 160}, {2, 360, 800}, {3, 360, 700}}, std::nullopt},
      {"an oldest ranged at y 150 holds everything",
       {{3, 360, 150}, {2, 360, 800}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle();
    for (const Mon& m : c.monsters) still(m.kind, m.x, m.y);
    if (auto* w = world.first<WarriorParent>()) w->dir = 11;
    if (auto* a = world.first<AdParent>()) a->dir = 22;
    EXPECT_EQ(hero_target(world), c.hero);
  }
}

// The oldest member that holds the fire at the top of the field: a dying one (in its last
// 15 frames) still does, a suspended one counts as absent.
TEST_F(HeroControls, ADyingOldestMonsterStillHoldsTheButtonASuspendedOneDoesNot) {
  struct Case {
    const char* name;
    bool suspend;  // else killed
    int shots;
  } cases[] = {{"dying at y 150", false, 0}, {"suspended at y 150", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle();
    Monster& top = still(2, 360, 150);
    still(2, 360, 500);
    step_to(95);
    if (c.suspend) {
      world.suspend(top);
    } else {
      gs().kb_atk_tt = top.monhp + 1;
      top.hit_by(*world.create<KbBullet1>(top.x, top.y));
      ASSERT_TRUE(top.dying());
    }
    press_on(100, kButtonX, kButtonY);
    EXPECT_EQ(audio().plays(snd::kAttack), c.shots);
    if (c.shots == 1) {
      EXPECT_NEAR(the<KbBullet1>().direction, 90, 1e-9);  // at the one below
    }
  }
}

TEST_F(HeroControls, TheTowerPicksByItsOwnDistanceTheHeroByHis) {
  open_battle();
  still(2, 150, 700);  // melee: near the tower (180, 940), far from the hero
  still(3, 380, 690);  // ranged: nearer the hero (360, 930)
  world.first<WarriorParent>()->dir = 11;
  world.first<WarriorParent>()->dirto = 33;
  world.first<AdParent>()->dir = 22;
  world.first<AdParent>()->dirto = 44;
  EXPECT_EQ(hero_target(world), 22);
  EXPECT_EQ(tower_target(world), 33);
}

TEST_F(HeroControls, ButtonShotsLeaveAboveTheHeroTapShotsFromHim) {
  gs().kb_atkspd_tt = 6;  // the second shot follows while the first is still in flight
  open_battle();
  Monster& m = still(2, 200, 400);
  step_to(100);
  const double aim = point_direction(Kobbin::kX, Kobbin::kY, m.x, m.y);
  ASSERT_NEAR(m.dir, aim, 1e-9);
  press_on(101, kButtonX, kButtonY);
  KbBullet1& first = *world.first<KbBullet1>();
  EXPECT_NEAR(first.direction, aim, 1e-9);
  EXPECT_NEAR(first.x, 360 + lengthdir_x(30, aim), 1e-9);  // left (360, 900), moved once
  EXPECT_NEAR(first.y, 900 + lengthdir_y(30, aim), 1e-9);
  EXPECT_NEAR(the<Gun>().angle, aim, 1e-9);
  EXPECT_EQ(the<Kobbin>().frame_index(), 1);  // attack pose until a release
  release(kButtonX, kButtonY);
  step();
  EXPECT_EQ(the<Kobbin>().frame_index(), 0);

  const double first_dir = first.direction;
  press_on(108, 600, 300);  // a tap on the field, once the cooldown is over
  std::vector<KbBullet1*> all;
  world.each<KbBullet1>([&](KbBullet1& b) { all.push_back(&b); });
  ASSERT_EQ(all.size(), 2u);
  const double tap_dir = point_direction(360, 930, 600, 300);
  EXPECT_NEAR(all[1]->x, 360 + lengthdir_x(30, tap_dir), 1e-9);  // left (360, 930)
  EXPECT_NEAR(all[1]->y, 930 + lengthdir_y(30, tap_dir), 1e-9);
  // Every shot's picture turns to the new shot; the first keeps its path.
  EXPECT_NEAR(all[0]->angle, tap_dir, 1e-9);
  EXPECT_NEAR(all[0]->direction, first_dir, 1e-9);
  EXPECT_NEAR(the<Gun>().angle, point_direction(360, 920, 600, 300), 1e-9);
  EXPECT_FALSE(world.effects().all().empty());  // the grey ring at the tap
}

TEST_F(HeroControls, TheHeroHisWeaponAndHisShotsWearTheSkin) {
  for (double skin : {0.0, 3.0, 9.0}) {
    SCOPED_TRACE(skin);
    gs().kbn_skin = skin;
    open_battle();
    const int rest = static_cast<int>(2 * skin);
    EXPECT_EQ(the<Kobbin>().frame_index(), rest);
    EXPECT_EQ(the<Gun>().frame_index(), rest);
    EXPECT_EQ(the<Gun>().angle, 90);
    press_on(40, 500, 500);  // a tap's shot
    EXPECT_EQ(the<Kobbin>().frame_index(), rest + 1);
    EXPECT_EQ(the<Gun>().frame_index(), rest + 1);
    KbBullet1& shot = the<KbBullet1>();
    EXPECT_EQ(shot.frame_index(), static_cast<int>(skin));
    EXPECT_DOUBLE_EQ(shot.xscale, 1.5 + 0.1 * skin);
    EXPECT_DOUBLE_EQ(shot.yscale, 1.5 + 0.1 * skin);
    EXPECT_EQ(shot.speed, 30);
  }
  gs().kbn_skin = 0;
}

TEST_F(HeroControls, AutoFireFiresWhenTheCooldownAllowsAndPausesWhileTheHeroIsDown) {
  gs().kb_atkspd_tt = 20;
  gs().atk_kbn = 0;
  open_battle();
  still(2, 360, 300);
  press_on(1, kAutoX, kAutoY);  // on: its count starts
  ASSERT_EQ(gs().auto_btn, 1);
  EXPECT_EQ(the<AutoBtn>().frame_index(), 1);
  step_to(19);
  EXPECT_EQ(audio().plays(snd::kAttack), 0);
  step();  // frame 20: its count reaches one period
  EXPECT_EQ(audio().plays(snd::kAttack), 1);
  EXPECT_EQ(the<Kobbin>().frame_index(), 1);
  // While auto-fire is on a tap fires nothing.
  press_on(22, 500, 500);
  EXPECT_EQ(audio().plays(snd::kAttack), 1);
  step_to(26);
  EXPECT_EQ(the<Kobbin>().frame_index(), 1);
  step();
  EXPECT_EQ(the<Kobbin>().frame_index(), 0);  // an auto shot's pose lasts 7 frames
  step_to(39);
  EXPECT_EQ(audio().plays(snd::kAttack), 1);
  step();  // frame 40: one period after the first
  EXPECT_EQ(audio().plays(snd::kAttack), 2);
  gs().kb_hp = 0;  // down: auto-fire waits
  step(60);
  EXPECT_EQ(body().kb_live, 0);
  EXPECT_EQ(audio().plays(snd::kAttack), 2);
}

TEST_F(HeroControls, SavesTheCurrencyFileFromFrame90AndTheMaterialsFileFromFrame120) {
  struct Case {
    const char* name;
    long long suspend_from, suspend_to;  // frames during which the hero is suspended
    std::vector<long long> gold, mate;
  } cases[] = {
      {"running", 0, 0, {90, 240, 390}, {120, 270}},
      {"suspended over frames 100 to 199", 100, 200, {90, 340}, {220, 370}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle();
    const Handle hero = the<Kobbin>().handle();
    std::vector<long long> gold, mate;
    while (battle_frame() < 400) {
      long long f = battle_frame() + 1;
      if (f == c.suspend_from) world.suspend(*world.get(hero));
      if (f == c.suspend_to) world.resume(*world.peek(hero));
      gs().gold = static_cast<double>(f);
      gs().beam1 = static_cast<double>(f);
      step();
      if (saved(SaveFile::Gold, "gold") == static_cast<double>(f)) gold.push_back(f);
      if (saved(SaveFile::Mate, "beam1") == static_cast<double>(f)) mate.push_back(f);
    }
    EXPECT_EQ(gold, c.gold);
    EXPECT_EQ(mate, c.mate);
  }
}

}  // namespace
}  // namespace vm
