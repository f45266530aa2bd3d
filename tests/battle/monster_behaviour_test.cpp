// The monster classes: the strike loop at the body line, the ranged cadence, the hero down,
// the speed rules, the hold at the line, the aim fields, leaving the screen and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "battle/kb_bullet1.h"
#include "battle/monster_bullet.h"
#include "battle/monster_kinds.h"
#include "battle/mushroom.h"
#include "battle/tower_bullet.h"
#include "game/sounds.h"
#include "tests/battle/battlefield_fixture.h"

namespace vm {
namespace {

using test::BattlefieldFixture;

class MonsterBehaviour : public BattlefieldFixture {
 protected:
  // Frames (from now) on which the hero's health dropped, over `frames` frames.
  std::vector<long long> hits_on_hero(int frames, const std::function<void(long long)>& each = {}) {
    std::vector<long long> at;
    const long long start = frame();
    for (int i = 0; i < frames; ++i) {
      const double before = gs().kb_hp;
      step();
      if (gs().kb_hp < before) at.push_back(frame() - start);
      if (each) each(frame() - start);
    }
    return at;
  }
  // Frames (from now) on which a new shot of kind K left.
  template <class K>
  std::vector<long long> shots(int frames, const std::function<void(long long)>& each = {}) {
    std::vector<long long> at;
    std::uint64_t last = 0;
    const long long start = frame();
    for (int i = 0; i < frames; ++i) {
      step();
      world.each<K>([&](K& s) {
        if (s.serial() > last) {
          last = s.serial();
          at.push_back(frame() - start);
        }
      });
      if (each) each(frame() - start);
    }
    return at;
  }
  // Kills a monster now, through a hero shot that deals more than its health.
  void kill(Monster& m) {
    gs().kb_atk_tt = m.monhp + 1;
    source_on<KbBullet1>(m);
    step();
    ASSERT_TRUE(m.dying());
  }
};

TEST_F(MonsterBehaviour, MeleeStrikesOnReachingTheLineThenEvery15PlusPause) {
  battle();
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(1, 0.5);  // kind 1: pause 60, damage 10
  std::vector<long long> at = hits_on_hero(240);
  ASSERT_GE(at.size(), 4u);
  const long long t = at[0];
  EXPECT_EQ(t, 1);  // its first frame of contact
  EXPECT_EQ(at[1], t + 70);
  EXPECT_EQ(at[2], t + 145);
  EXPECT_EQ(at[3], t + 220);
  EXPECT_DOUBLE_EQ(gs().kb_hp, 1e6 - 10 * static_cast<double>(at.size()));
  EXPECT_EQ(m.vspeed(), 0);
  EXPECT_GE(audio().plays(snd::kHeroHit), 4);
}

TEST_F(MonsterBehaviour, MeleeStrikesOnWhileDying) {
  battle();
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(1, 0.5);
  step();  // the first strike
  const Handle h = m.handle();
  hits_on_hero(58);
  kill(m);  // dying from frame 60 of the loop; its next strike is due on frame 71
  const double before = gs().kb_hp;
  step_until([&] { return gs().kb_hp < before; }, 14);
  EXPECT_LT(gs().kb_hp, before);
  EXPECT_TRUE(world.exists(h));
  EXPECT_EQ(gs().tot_mon, 1);
  // Hit again before its removal, by the hero and the tower: its kill stays paid once.
  const GameState paid = gs();
  source_on<KbBullet1>(m);
  source_on<TowerBullet>(m);
  step();
  ASSERT_TRUE(world.exists(h));
  EXPECT_EQ(gs().tot_mon, 1);
  EXPECT_EQ(gs().gold, paid.gold);
  EXPECT_EQ(gs().tot_exp, paid.tot_exp);
  EXPECT_LT(m.monhp, 0);
  step_until([&] { return !world.exists(h); }, 15);
  EXPECT_FALSE(world.exists(h));
  EXPECT_EQ(gs().tot_mon, 1);
}

TEST_F(MonsterBehaviour, RangedFiresOnItsFirstUpdateInRangeThenEvery10PlusPause) {
  battle();
  gs().kb_hp = 1e6;
  // Kind 3: range 220, pause 75; its outline bottom 200 px above the line is in range.
  Monster& m = spawn_above_line(3, 200);
  std::vector<long long> at = shots<Mon3Bullet>(260);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(at[0], 1);
  EXPECT_EQ(at[1], at[0] + 85);
  EXPECT_EQ(at[2], at[0] + 170);
  EXPECT_EQ(m.vspeed(), 0);  // it stopped at its first shot
  EXPECT_GT(gs().kb_hp, 1e6 - 4 * 5.0 - 1);  // each shot took kind 3's damage once
  EXPECT_LT(gs().kb_hp, 1e6 - 2 * 5.0 + 1);
}

TEST_F(MonsterBehaviour, RangedOutOfRangeWalksOnAndAReloadEndingWhileDyingStillFires) {
  battle();
  gs().kb_hp = 1e6;
  Monster& far = spawn_above_line(3, 300, 120);  // 300 > 220: walks on
  step(5);
  EXPECT_EQ(world.count<Mon3Bullet>(), 0);
  EXPECT_DOUBLE_EQ(far.vspeed(), 1);
  std::vector<long long> at = shots<Mon3Bullet>(300);
  ASSERT_GE(at.size(), 1u);
  EXPECT_EQ(far.vspeed(), 0);
  // It fires on the first update at which its outline is within 220 of the line.
  EXPECT_NEAR(World::outline_distance(far, line()), 220, 1.01);

  Monster& m = spawn_above_line(3, 100, 600);
  step();
  ASSERT_EQ(m.adatk, 0);
  step(70);
  kill(m);  // 72 frames after its shot; the reload ends 85 after it
  std::uint64_t last = 0;
  world.each<Mon3Bullet>([&](Mon3Bullet& s) { last = std::max(last, s.serial()); });
  bool fired = false;
  for (int i = 0; i < 14 && world.exists(m.handle()); ++i) {
    step();
    world.each<Mon3Bullet>([&](Mon3Bullet& s) {
      fired = fired || (s.serial() > last && point_distance(s.x, s.y, m.x, m.y) < 40);
    });
  }
  EXPECT_TRUE(fired);
}

// Each melee kind walks at its own speed, stops at the line and strikes for its own damage
// on its own pause: on contact, 10 + pause frames later, then every 15 + pause.
TEST_F(MonsterBehaviour, EveryMeleeKindWalksStrikesAndPausesByItsOwnNumbers) {
  struct Case {
    int kind;
    double speed, damage, pause;
  } cases[] = {
      {1, 1.5, 10, 60},  {2, 1, 3, 60},     {5, 1, 11, 70},    {6, 1, 12, 70},    {7, 1.5, 15, 80},
      {8, 0.8, 11, 80},  {9, 0.8, 13, 80},  {10, 0.8, 12, 80}, {11, 1, 13, 80},   {12, 1.3, 13, 60},
      {13, 1.3, 13, 60}, {14, 0.7, 12, 80}, {15, 1, 5, 60},    {18, 0.7, 13, 80}, {20, 1.2, 5, 60},
      {21, 1, 8, 60},    {22, 1.2, 6, 60},  {23, 0.8, 10, 60}, {26, 0.7, 13, 80}, {27, 0.7, 13, 80},
      {29, 1, 12, 70},   {32, 1, 12, 70},   {34, 1, 10, 70},   {35, 1, 8, 80},    {36, 1.2, 15, 70},
      {37, 2, 10, 50},   {38, 1.5, 15, 70}, {39, 1.2, 13, 70}, {40, 2, 20, 80},   {41, 1.7, 18, 60},
      {42, 1.7, 20, 60}, {45, 1, 10, 70},   {48, 1.5, 15, 70}, {49, 1.3, 15, 60}, {51, 1, 10, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh_field();
    battle();
    gs().monlv = 2;
    gs().kb_hp = 1e6;
    Monster& m = spawn_above_line(c.kind, 3 * c.speed + 0.01);  // reaches the line on frame 4
    EXPECT_FALSE(m.ranged());
    step();
    EXPECT_DOUBLE_EQ(m.vspeed(), c.speed);
    const double before = gs().kb_hp;
    const std::vector<long long> at = hits_on_hero(3 + 2 * static_cast<int>(c.pause) + 40);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 3);
    EXPECT_EQ(at[1] - at[0], 10 + c.pause);
    EXPECT_EQ(at[2] - at[1], 15 + c.pause);
    EXPECT_DOUBLE_EQ(before - gs().kb_hp, 3 * (c.damage + 0.25 * 2));
    EXPECT_EQ(m.vspeed(), 0);
    EXPECT_EQ(audio().plays(snd::kHeroHit), 3);
    EXPECT_EQ(world.count<MonsterBullet>(), 0);
  }
}

// Each ranged kind walks until its outline is within its own range of the line, fires its
// own shot kind at its own shot speed for its own damage, aimed at the hero, stops, and fires
// again every 10 + pause frames.
TEST_F(MonsterBehaviour, EveryRangedKindStopsAtItsRangeAndFiresItsOwnShotOnItsOwnCadence) {
  struct Case {
    int kind;
    double speed, damage, pause, range, shot_speed;
  } cases[] = {
      {3, 1, 5, 75, 220, 30},    {4, 1, 7, 70, 280, 30},    {16, 1, 7, 75, 220, 30},
      {17, 1, 8, 70, 280, 30},   {19, 1, 7, 70, 250, 30},   {25, 0.8, 11, 80, 280, 25},
      {28, 1, 10, 60, 320, 40},  {30, 1.2, 15, 90, 350, 40}, {31, 1, 10, 60, 320, 30},
      {33, 1, 15, 80, 300, 40},  {43, 1, 15, 90, 350, 40},  {44, 1, 12, 65, 320, 30},
      {46, 1, 3, 15, 320, 30},   {47, 1, 12, 70, 400, 30},  {50, 1, 15, 80, 350, 40},
      {52, 1, 15, 80, 320, 40},  {53, 0.3, 20, 90, 350, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh_field();
    battle();
    gs().monlv = 2;
    gs().kb_hp = 1e6;
    Monster& m = spawn_above_line(c.kind, c.range + 3 * c.speed - 0.01);  // in range on frame 4
    EXPECT_TRUE(m.ranged());
    std::vector<long long> fired;
    std::vector<double> gap;
    std::uint64_t last = 0;
    const int frames = 4 + 2 * static_cast<int>(10 + c.pause) + 1;
    for (int f = 1; f <= frames; ++f) {
      if (f < 4) {
        EXPECT_DOUBLE_EQ(m.vspeed(), c.speed) << f;
      }
      step();
      world.each<MonsterBullet>([&](MonsterBullet& b) {
        if (b.serial() <= last) return;
        last = b.serial();
        fired.push_back(f);
        gap.push_back(World::outline_distance(m, line()));
        EXPECT_EQ(b.kind_name(), "Mon" + std::to_string(c.kind) + "Bullet");
        EXPECT_DOUBLE_EQ(b.speed, c.shot_speed);
        EXPECT_DOUBLE_EQ(b.monat, c.damage + 0.25 * 2);
        EXPECT_DOUBLE_EQ(b.direction, point_direction(m.x, m.y, hero().x, hero().y));
      });
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], 4);
    EXPECT_EQ(fired[1] - fired[0], 10 + c.pause);
    EXPECT_EQ(fired[2] - fired[1], 10 + c.pause);
    EXPECT_LE(gap[0], c.range);
    EXPECT_GT(gap[0], c.range - c.speed - 1e-9);
    EXPECT_DOUBLE_EQ(gap[1], gap[0]);  // it stood still between its shots
    EXPECT_EQ(m.vspeed(), 0);
  }
}

// The poses of both cycles: the attack picture held still on a strike or a shot, the idle
// picture at one picture every 10 frames from 10 frames later on; a dying ranged monster
// shows its hurt picture in every update, its shots' poses included.
TEST_F(MonsterBehaviour, StrikesAndShotsHoldTheAttackPoseForTenFramesThenIdle) {
  struct Case {
    const char* name;
    int kind;
    double gap;  // from the line: at it (melee) or within range (ranged)
  } cases[] = {{"melee", 5, 0.5}, {"ranged", 4, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    battle();
    gs().kb_hp = 1e6;
    Monster& m = spawn_above_line(c.kind, c.gap);
    const bool ranged = m.ranged();
    auto acted = [&] { return ranged ? m.adatk == 0 : m.atk == 0; };
    step_until(acted, 5);
    ASSERT_TRUE(acted());
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(m.picture, m.monattk) << i;
      EXPECT_EQ(m.anim_speed, 0) << i;
      step();
    }
    EXPECT_EQ(m.picture, m.monattk);
    step();
    EXPECT_EQ(m.picture, m.monidle);
    EXPECT_DOUBLE_EQ(m.anim_speed, 0.1);
    // The next strike or shot, 10 + pause frames after the first, takes the attack pose again.
    step(static_cast<int>(m.monatsp) - 1);
    EXPECT_EQ(m.picture, m.monidle);
    step();
    EXPECT_EQ(m.picture, m.monattk);
    EXPECT_EQ(m.anim_speed, 0);
  }

  // A dying ranged monster keeps its dying look through its next shot.
  fresh_field();
  battle();
  gs().kb_hp = 1e6;
  Monster& r = spawn_above_line(4, 150);  // pause 70: shoots on frames 1 and 81
  step(70);
  kill(r);
  EXPECT_EQ(r.picture, r.mondmag);
  std::uint64_t last = 0;
  world.each<Mon4Bullet>([&](Mon4Bullet& b) { last = std::max(last, b.serial()); });
  bool fired = false;
  const Handle h = r.handle();
  for (int i = 0; i < 14 && world.exists(h); ++i) {
    step();
    world.each<Mon4Bullet>([&](Mon4Bullet& b) { fired = fired || b.serial() > last; });
    if (!world.exists(h)) break;
    EXPECT_EQ(r.picture, r.mondmag) << i;
    EXPECT_DOUBLE_EQ(r.anim_speed, 0.1) << i;
  }
  EXPECT_TRUE(fired);
}

TEST_F(MonsterBehaviour, ARangedMonsterAtTheLineStrikesSilentlyAndShootsToo) {
  line();  // no hero entity: the shots fly straight down and off, hurting nobody
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(3, -1);  // already into the line; damage 5, pause 75
  std::vector<long long> shot_at;
  std::uint64_t last = 0;
  const std::vector<long long> struck_at = hits_on_hero(100, [&](long long f) {
    world.each<Mon3Bullet>([&](Mon3Bullet& b) {
      if (b.serial() <= last) return;
      last = b.serial();
      shot_at.push_back(f);
    });
  });
  EXPECT_EQ(struck_at, (std::vector<long long>{1, 86}));
  EXPECT_EQ(shot_at, (std::vector<long long>{1, 86}));
  EXPECT_DOUBLE_EQ(gs().kb_hp, 1e6 - 2 * 5);
  EXPECT_EQ(audio().plays(snd::kHeroHit), 0);
  EXPECT_EQ(m.vspeed(), 0);
}

TEST_F(MonsterBehaviour, WhileTheHeroIsDownAMonsterAtTheLineIsRemovedAndCostsALife) {
  struct Case {
    const char* name;
    double nexus_before;
    int monsters;
    double nexus_after;
  } cases[] = {
      {"one monster", 3, 1, 2},
      {"two on one frame: two lives", 3, 2, 1},
      {"no lives left: none taken", 0, 1, 0},
      {"two with one life left", 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    battle();
    line().kb_live = 0;
    gs().nexus = c.nexus_before;
    gs().kb_hp = 50;
    std::vector<Handle> handles;
    for (int i = 0; i < c.monsters; ++i) handles.push_back(spawn_above_line(5, 0.5, 100 + 200 * i).handle());
    step();
    for (Handle h : handles) EXPECT_FALSE(world.exists(h));
    EXPECT_EQ(gs().nexus, c.nexus_after);
    EXPECT_EQ(gs().kb_hp, 50);  // no strike
    EXPECT_EQ(audio().plays(snd::kNexusHit), 1);
    EXPECT_EQ(gs().tot_mon, 0);  // no kill paid
  }
}

TEST_F(MonsterBehaviour, AStrikeFallingDueWhileTheHeroIsDownTakesALifeButNeverBelowZero) {
  for (double nexus : {2.0, 0.0}) {
    SCOPED_TRACE(nexus);
    fresh_field();
    battle();
    gs().kb_hp = 1e6;
    Monster& m = spawn_above_line(1, 0.5);
    step();  // first strike: its loop now runs
    m.y -= 200;  // the loop runs on away from the line
    line().kb_live = 0;
    gs().nexus = nexus;
    const Handle h = m.handle();
    step_until([&] { return !world.exists(h); }, 80);
    EXPECT_FALSE(world.exists(h));
    EXPECT_EQ(gs().nexus, std::max(0.0, nexus - 1));
    EXPECT_EQ(gs().tot_mon, 0);
  }
}

TEST_F(MonsterBehaviour, TheSlowingFieldHoldsAt03AndTheSpeedReturnsOnThe11thFrameAfter) {
  Monster& m = spawn(7, 360, 300);  // own speed 1.5
  gs().slow = 1;
  step(5);
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
  gs().slow = 0;
  step(10);
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
  step();
  EXPECT_DOUBLE_EQ(m.vspeed(), 1.5);
}

TEST_F(MonsterBehaviour, TrapsAndTowerShotsSlowByTheirRules) {
  gs().mon_sp_time = 90;
  struct Case {
    const char* name;
    int kind;
    double spawn_speed;
    bool trap_first;  // a trap hit before the tower shot
    double after_tower;
    int frames_to_return;  // from the tower hit
    double returned;
  } cases[] = {
      {"at its own speed", 7, -1, false, 0.5, 90, 1.5},
      {"already below its own speed: no slow, no re-arm", 7, -1, true, 0.3, 89, 1.5},
      {"the final boss at its own 0.3", 53, -1, false, 0.5, 90, 0.3},
      {"a dragon at its spawn speed 2 stops", 1001, 2, false, 0.5, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    Monster& m = spawn(c.kind, 360, 200, c.spawn_speed);
    if (c.trap_first) {
      source_on<Mushroom>(m);
      step();
      EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
      clear_spores();  // the trap's burst would slow it again
    }
    source_on<TowerBullet>(m);
    step();
    EXPECT_DOUBLE_EQ(m.vspeed(), c.after_tower);
    step(c.frames_to_return - 1);
    EXPECT_DOUBLE_EQ(m.vspeed(), c.after_tower);
    step();
    EXPECT_DOUBLE_EQ(m.vspeed(), c.returned);
  }
}

TEST_F(MonsterBehaviour, AMonsterSpawnedAtAnotherKindsSpeedTakesItsOwnAfterItsFirstSlow) {
  gs().mon_sp_time = 30;
  Monster& m = spawn(8, 360, 200, 1.5);  // kind 8 walks at 0.8; spawned at kind 7's speed
  step(20);
  EXPECT_DOUBLE_EQ(m.vspeed(), 1.5);
  source_on<MushroomAdd>(m);
  step();
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
  step(30);
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.8);
}

TEST_F(MonsterBehaviour, ARangedMonsterSlowedWhileShootingWalksOnThenStopsAtItsNextShot) {
  battle();
  gs().kb_hp = 1e6;
  gs().mon_sp_time = 20;
  Monster& m = spawn_above_line(4, 150);  // range 280, pause 70
  step();
  ASSERT_EQ(m.vspeed(), 0);
  source_on<Mushroom>(m);
  step();
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
  clear_spores();  // the trap's burst would slow it again
  step(20);
  EXPECT_DOUBLE_EQ(m.vspeed(), 1);  // walks on at its own speed
  step_until([&] { return m.adatk == 1; }, 100);
  step();
  EXPECT_EQ(m.vspeed(), 0);  // stopped by its next shot
}

TEST_F(MonsterBehaviour, ReturnToSpeedLeavesAStandingMonsterStanding) {
  battle();
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(5, 0.5);
  step(3);
  ASSERT_EQ(m.vspeed(), 0);
  gs().slow = 1;
  step();
  gs().slow = 0;
  step(40);
  EXPECT_EQ(m.vspeed(), 0);
}

TEST_F(MonsterBehaviour, WhileTheHeroIsDownARangedMonsterWalksAtItsOwnSpeedUnderTheField) {
  battle();
  line().kb_live = 0;
  gs().slow = 1;
  Monster& m = spawn(17, 360, 300);  // own speed 1
  step(3);
  EXPECT_DOUBLE_EQ(m.vspeed(), 1);
  EXPECT_EQ(world.count<Mon17Bullet>(), 0);
}

TEST_F(MonsterBehaviour, ARangedMonsterStandingInRangeWalksOnWhileTheHeroIsDownAndCostsALife) {
  battle();
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(3, 100);  // range 220: in range at once
  step();
  ASSERT_EQ(m.vspeed(), 0);
  ASSERT_EQ(m.picture, m.monattk);
  std::uint64_t last = 0;
  world.each<Mon3Bullet>([&](Mon3Bullet& b) { last = std::max(last, b.serial()); });
  ASSERT_GT(last, 0u);
  bool fired = false;
  line().kb_live = 0;
  step();
  EXPECT_DOUBLE_EQ(m.vspeed(), 1);
  EXPECT_EQ(m.picture, m.monwalk);
  EXPECT_DOUBLE_EQ(m.anim_speed, 0.1);
  const Handle h = m.handle();
  const int frames = step_until([&] {
    world.each<Mon3Bullet>([&](Mon3Bullet& b) { fired = fired || b.serial() > last; });
    return !world.exists(h);
  }, 200);
  EXPECT_FALSE(world.exists(h));
  EXPECT_NEAR(frames, 100, 2);  // walked the 100 px to the line at its own speed
  EXPECT_FALSE(fired);  // its reload ended on the way, yet it fired nothing
  EXPECT_EQ(gs().nexus, 2);
  EXPECT_EQ(gs().tot_mon, 0);
}

TEST_F(MonsterBehaviour, TheSlowingFieldNeverCarriesAMonsterThroughTheLine) {
  battle();
  gs().kb_hp = 1e6;
  Monster& m = spawn_above_line(2, 0.5);  // melee, standing at the line after one frame
  step(2);
  ASSERT_EQ(m.vspeed(), 0);
  const double start = m.y;
  gs().slow = 1;
  step();
  EXPECT_NEAR(m.y - start, 0.3, 1e-9);  // it creeps into the line at first
  for (int i = 0; i < 600; ++i) {
    step();
    ASSERT_TRUE(m.outline().overlaps(line().outline())) << "frame " << i;
    ASSERT_LE(m.outline().y2, line().outline().y2 + 1e-9);
  }
  gs().slow = 0;
  step(20);
  EXPECT_EQ(m.vspeed(), 0);  // and stands when the field ends
  EXPECT_TRUE(world.exists(m.handle()));
  EXPECT_EQ(gs().nexus, 3);
}

TEST_F(MonsterBehaviour, AimFieldsPointFromEachShooterAtTheKindMateNearestToIt) {
  battle();
  bullet_sys().delay = 1;
  gs().quessa_skin = 0;
  gs().tower = 1;
  auto* quessa = world.create<Chmp1Quessa>(60, 950);
  auto* tower = world.create<Tower>(180, 940);
  // Two of one kind: the one at (600, 700) is nearer the hero, the one at (100, 700) nearer
  // the first ally. A kind with one member points at that member.
  Monster& a = spawn(5, 600, 700, 0);
  Monster& b = spawn(5, 100, 700, 0);
  Monster& alone = spawn(7, 360, 400, 0);
  step();
  const Kobbin& k = hero();
  for (Monster* m : {&a, &b}) {
    EXPECT_DOUBLE_EQ(m->dir, point_direction(k.x, k.y, 600, 700));
    EXPECT_DOUBLE_EQ(m->dirt, point_direction(quessa->x, quessa->y, 100, 700));
    EXPECT_DOUBLE_EQ(m->dirto, point_direction(tower->x, tower->y, 600, 700));  // nearest the hero
  }
  EXPECT_DOUBLE_EQ(alone.dir, point_direction(k.x, k.y, 360, 400));
  EXPECT_DOUBLE_EQ(alone.dirt, point_direction(quessa->x, quessa->y, 360, 400));
  EXPECT_DOUBLE_EQ(alone.dirto, point_direction(tower->x, tower->y, 360, 400));
}

TEST_F(MonsterBehaviour, AimFieldsKeepTheirValueWhenTheirShooterIsNotOnTheField) {
  battle();
  Monster& m = spawn(5, 600, 700, 0);
  step();
  // Attack not ready; the ally and the tower owned (bought during the battle) but absent.
  bullet_sys().delay = 0;
  gs().quessa_skin = 3;
  gs().tower = 1;
  m.dir = 11;
  m.dirt = 22;
  m.dirto = 33;
  step(3);
  EXPECT_EQ(m.dir, 11);
  EXPECT_EQ(m.dirt, 22);
  EXPECT_EQ(m.dirto, 33);
  // Not owned: the ally's field stays even when something stands at its place.
  world.create<Chmp1Quessa>(60, 950);
  gs().quessa_skin = 10000;
  step();
  EXPECT_EQ(m.dirt, 22);
}

TEST_F(MonsterBehaviour, AMonsterThatLeavesTheScreenIsRemovedWithoutAKill) {
  Monster& m = spawn(5, 360, 1200);
  const Handle h = m.handle();
  const double zek = gs().zek;
  m.zek_per = 1;  // it would drop, were it killed
  double last_top = 0;  // its outline's top on the last frame it stood
  step_until([&] {
    if (!world.exists(h)) return true;
    last_top = m.outline().y1;
    return false;
  }, 200);
  EXPECT_FALSE(world.exists(h));
  // Removed on the frame it became wholly outside, not before.
  EXPECT_LE(last_top, 1280);
  EXPECT_GT(last_top + 1, 1280);
  EXPECT_EQ(gs().tot_mon, 0);
  EXPECT_EQ(gs().zek, zek);
}

// What a monster draws: its health bar over its outline, the shadow under it, itself.
class RecordingDraw final : public NullDraw {
 public:
  struct Bar {
    Rect r;
    double fraction;
  };
  struct Sprite {
    const PictureDef* pic;
    double x, y, xs, ys, alpha;
  };
  std::vector<Bar> bars;
  std::vector<Sprite> sprites;
  void health_bar(const Rect& r, double f, Color e, Color full, std::optional<Color> b,
                  std::optional<Color> bg) override {
    NullDraw::health_bar(r, f, e, full, b, bg);
    bars.push_back({r, f});
  }
  void sprite(const PictureDef& p, int frame, double x, double y, double xs, double ys, double a, Color t,
              double alpha) override {
    NullDraw::sprite(p, frame, x, y, xs, ys, a, t, alpha);
    sprites.push_back({&p, x, y, xs, ys, alpha});
  }
};

TEST_F(MonsterBehaviour, DrawsItsHealthBarAboveItsOutlineThenItsShadowThenItself) {
  Monster& m = spawn(27, 300, 500, 0);  // drawn at 1.3
  m.monhp = m.monhpmax / 4;
  RecordingDraw d;
  m.on_draw(d);
  const Rect o = m.outline();
  ASSERT_EQ(d.bars.size(), 1u);
  EXPECT_DOUBLE_EQ(d.bars[0].r.x1, o.x1);
  EXPECT_DOUBLE_EQ(d.bars[0].r.x2, o.x2);
  EXPECT_DOUBLE_EQ(d.bars[0].r.y1, o.y1 - 30);
  EXPECT_DOUBLE_EQ(d.bars[0].r.y2, o.y1 - 20);
  EXPECT_DOUBLE_EQ(d.bars[0].fraction, 0.25);
  ASSERT_EQ(d.sprites.size(), 2u);
  EXPECT_EQ(d.sprites[0].pic->name, "shadow");
  EXPECT_DOUBLE_EQ(d.sprites[0].alpha, 0.5);
  EXPECT_EQ(d.sprites[1].pic, m.picture);
  EXPECT_DOUBLE_EQ(d.sprites[1].xs, 1.3);
  m.monhp = -40;
  RecordingDraw d2;
  m.on_draw(d2);
  EXPECT_LE(d2.bars[0].fraction, 0);  // empty once dying
}

// The shadow picture is 100 px across, so its scale is the drawn frame's size / 100; it lies
// at the frame's own (unscaled) origin offset below the monster, less 15.
TEST_F(MonsterBehaviour, TheShadowSpansTheDrawnFrameAtTheOriginOffsetLess15) {
  struct Case {
    int kind;
    double frame;  // side of its frames
    double scale;
  } cases[] = {
      {5, 128, 1},     // a strong kind at its own size
      {2, 104, 1},     // a small one
      {27, 116, 1.3},  // drawn larger
      {24, 116, 0.6},  // drawn smaller (it borrows kind 23's pictures)
      {1005, 160, 2},  // the Elder dragon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Monster& m = spawn(c.kind, 300, 500, 0);
    ASSERT_EQ(m.picture->width, c.frame);
    RecordingDraw d;
    m.on_draw(d);
    ASSERT_EQ(d.sprites.size(), 2u);
    const auto& shadow = d.sprites[0];
    EXPECT_EQ(shadow.pic->name, "shadow");
    EXPECT_EQ(shadow.pic->width, 100);
    EXPECT_DOUBLE_EQ(shadow.x, 300);
    EXPECT_DOUBLE_EQ(shadow.y, 500 + c.frame / 2 - 15);
    EXPECT_DOUBLE_EQ(shadow.xs, c.frame * c.scale / 100);
    EXPECT_DOUBLE_EQ(shadow.ys, c.frame * c.scale / 100);
    m.destroy();
  }
}

}  // namespace
}  // namespace vm
