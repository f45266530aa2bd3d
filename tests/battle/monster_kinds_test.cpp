// The monster kinds and their shots: the registration table, creation at the level of the
// moment, the content sweep over every kind and shot, the drops (Zek and materials) with the
// game's seeded random source, and the shots' damage, bursts and flight.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "battle/floating_number.h"
#include "battle/kb_bullet1.h"
#include "battle/monster_bullet.h"
#include "battle/monster_drops.h"
#include "battle/monster_kinds.h"
#include "game/sounds.h"
#include "state/monster_table.h"
#include "tests/battle/battlefield_fixture.h"

namespace vm {
namespace {

using test::BattlefieldFixture;

// The campaign kinds run from 1 and the dragons have a separate range, so the gap between them
// must be skipped. The two loops together give 53 + 5 = 58 kinds, the count the registration test
// expects.
std::vector<int> every_kind() {
  std::vector<int> k;
  for (int i = 1; i <= kCampaignKinds; ++i) k.push_back(i);
  for (int i = kFirstDragon; i <= kLastDragon; ++i) k.push_back(i);
  return k;
}

// Pointers to members let the sum below and the test of single materials walk the same list. A
// material left out here would go unnoticed by both.
constexpr std::array<double GameState::*, 20> kMaterials = {
    &GameState::makezek1, &GameState::makezek2, &GameState::makezek3, &GameState::makezek4,
    &GameState::beam1,    &GameState::beam2,    &GameState::beam3,    &GameState::beam4,
    &GameState::storm1,   &GameState::storm2,   &GameState::storm3,   &GameState::storm4,
    &GameState::move1,    &GameState::move2,    &GameState::move3,    &GameState::move4,
    &GameState::quorl1,   &GameState::quorl2,   &GameState::quorl3,   &GameState::quorl4,
};
// Only differences between two calls mean anything to the tests, so the starting stock does not
// matter.
double materials(const GameState& g) {
  double n = 0;
  for (auto f : kMaterials) n += g.*f;
  return n;
}

class MonsterKinds : public BattlefieldFixture {
 protected:
  // Kills `m` with a hero shot and steps until its removal (which pays the drops).
  void kill_and_remove(Monster& m) {
    // The attack is set from the monster's present health, so one shot is enough for any kind. It
    // stays at that value afterwards.
    gs().kb_atk_tt = m.monhp + 1e6;
    gs().kb_atk_crep = 0;
    source_on<KbBullet1>(m);
    // The handle is taken first because the reference is dead once the monster is removed. Callers
    // must likewise copy what they need from `m` before calling this.
    const Handle h = m.handle();
    step_until([&] { return !world.exists(h); }, 60);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_FALSE(world.exists(h));
  }
};

TEST_F(MonsterKinds, TheRegistrationTableMakesEveryKindOfItsOwnClass) {
  EXPECT_EQ(monster_registrations().size(), 58u);
  for (int kind : every_kind()) {
    SCOPED_TRACE(kind);
    Entity* e = create_monster(world, kind, 360, 400);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind_name(), monster_entity_name(kind));
    EXPECT_EQ(&e->kind(), monster_kind_info(kind));
    const MonsterKind* row = find_monster_kind(kind);
    // Dragons count as ranged without consulting the table row, and a missing row counts as melee.
    const bool ranged = is_dragon(kind) || (row && row->ranged());
    EXPECT_EQ(e->is<AdParent>(), ranged);
    EXPECT_EQ(e->is<WarriorParent>(), !ranged);
    auto& m = static_cast<Monster&>(*e);
    EXPECT_EQ(m.ary, kind);
    EXPECT_EQ(m.img, kind);
    EXPECT_EQ(m.adatk, ranged ? 1 : 0);
    const double scale = kind == 24 ? 0.6 : kind == 27 ? 1.3 : kind == 51 ? 1.2 : kind == 1005 ? 2 :
                         is_dragon(kind) ? 1.5 : 1;
    EXPECT_DOUBLE_EQ(m.xscale, scale);
    EXPECT_DOUBLE_EQ(m.yscale, scale);
    EXPECT_EQ(m.picture, m.monwalk);
    EXPECT_DOUBLE_EQ(m.anim_speed, 0.1);
    const MonsterAnimations a = monster1(kind);
    EXPECT_EQ(m.monwalk->name, a.walk);
    EXPECT_EQ(m.mondmag->name, a.hurt);
  }
  // These numbers sit just outside the two valid ranges, 1 to 53 and 1001 to 1005, so an
  // off-by-one at three of the four ends shows up, and 0 covers the remaining one.
  for (int none : {0, 54, 1000, 1006}) EXPECT_EQ(create_monster(world, none, 0, 0), nullptr);
  EXPECT_EQ(monster_shot_registrations().size(), 22u);
}

TEST_F(MonsterKinds, AMonsterTakesItsNumbersAtTheLevelOfItsCreation) {
  gs().monlv = 10;
  Monster& one = spawn(1, 360, 400, 0);
  Monster& boss = spawn(53, 360, 400, 0);
  // The level drops back before anything is checked, so numbers worked out from the current level
  // instead of stored at creation would fail below.
  gs().monlv = 0;
  EXPECT_DOUBLE_EQ(one.monhp, 1100);
  EXPECT_DOUBLE_EQ(one.monhpmax, 1100);
  EXPECT_DOUBLE_EQ(one.monat, 12.5);
  EXPECT_DOUBLE_EQ(one.monexp, 50);
  EXPECT_DOUBLE_EQ(boss.monhp, 11000);
  EXPECT_DOUBLE_EQ(boss.monat, 22.5);
  EXPECT_DOUBLE_EQ(boss.monexp, 80);
  // The gold is rolled, so only its bounds can be checked.
  EXPECT_GE(boss.mongold, 500);
  EXPECT_LE(boss.mongold, 1000);

  // Dragons scale with their own level, not with `monlv`, which is 0 by now: health is 5 x 3 x 700
  // = 10500.
  gs().dragon_level = 3;
  // Clears what earlier spawns played, so the single roar counted below belongs to this dragon.
  audio().clear_events();
  Monster& water = spawn(1003, 360, 0, 2);
  EXPECT_DOUBLE_EQ(water.monhp, 5 * 3 * 700);
  EXPECT_DOUBLE_EQ(water.monhpmax, 5 * 3 * 700);
  EXPECT_DOUBLE_EQ(water.monat, 10);
  EXPECT_DOUBLE_EQ(water.monexp, 130);
  EXPECT_DOUBLE_EQ(water.mongold, 0);
  EXPECT_EQ(audio().plays(snd::kRoarOcean), 1);
}

TEST_F(MonsterKinds, TheZekDroppingKindsRollTheirOwnNumber) {
  const std::set<int> zek = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (int kind : every_kind()) {
    Monster& m = spawn(kind, 360, 400, 0);
    const bool drops = zek.count(kind) || (kind >= 28 && kind <= 53);
    // `zek_step` 1 marks a drop still to be paid; paying it sets the field to 0. Kinds that never
    // drop start at 0 and have no roll either.
    EXPECT_EQ(m.zek_step, drops ? 1 : 0) << kind;
    if (drops) {
      EXPECT_GE(m.zek_per, 1) << kind;
      EXPECT_LE(m.zek_per, 100) << kind;
    } else {
      EXPECT_EQ(m.zek_per, 0) << kind;
    }
  }
}

// Every kind once on a real battle field with all three shooters: each walks, strikes at
// the line or shoots, and takes a hit of each kind of source, without a fault.
TEST_F(MonsterKinds, ContentSweepCreatesAndStepsEveryKind) {
  battle();
  bullet_sys().delay = 1;
  gs().quessa_skin = 0;
  gs().tower = 1;
  world.create<Chmp1Quessa>(60, 950);
  world.create<Tower>(180, 940);
  // Enough health to outlast 900 frames of attacks from every kind; the last check only asks that
  // some of it was lost.
  gs().kb_hp = 1e9;
  gs().kb_atk_tt = 1;
  gs().quessa_atk = gs().tower_atk = 0;  // the allies' shots hit but kill nothing
  gs().monlv = 3;
  // Handles rather than pointers, since monsters may disappear during the sweep and a lookup then
  // gives null.
  std::map<int, Handle> alive;
  int slot = 0;
  for (int kind : every_kind()) {
    // Fifteen columns 40 apart, from 80 to 640; the sixteenth monster starts again at 80.
    const double x = 80 + 40.0 * (slot++ % 15);
    Monster& m = spawn(kind, x, is_dragon(kind) ? 0 : 150, is_dragon(kind) ? 2 : -1);
    alive[kind] = m.handle();
  }
  std::set<std::string> shot_kinds;
  std::set<int> struck_or_shot;
  for (int f = 0; f < 900; ++f) {
    step();
    // Names are gathered on every frame, because a shot may come and go long before the sweep
    // ends.
    world.each<MonsterBullet>([&](MonsterBullet& b) { shot_kinds.insert(std::string(b.kind_name())); });
    // A ranged kind is created with `adatk` 1, so finding 0 there means it has acted since. The
    // `ranged()` test is needed because melee kinds hold 0 from the start.
    for (auto& [kind, h] : alive)
      if (auto* m = world.get<Monster>(h))
        if (m->atk == 0 || (m->adatk == 0 && m->ranged())) struck_or_shot.insert(kind);
    // Hits come on frame 0 and each 60th after it, 15 rounds in all, to whichever monsters still
    // exist.
    if (f % 60 == 0)
      for (auto& [kind, h] : alive)
        if (auto* m = world.get<Monster>(h)) source_on<KbBullet1>(*m);
  }
  for (int kind : every_kind()) {
    if (kind == 24) continue;  // no numbers: it stands only in the wave slots
    EXPECT_TRUE(struck_or_shot.count(kind)) << kind;
  }
  for (const MonsterRegistration& r : monster_shot_registrations())
    EXPECT_TRUE(shot_kinds.count(std::string(r.info().name))) << r.kind;
  EXPECT_LT(gs().kb_hp, 1e9);
}

// A drop needs a roll no higher than the chance. That is 50 alone and 50 + 40 = 90 with the boost,
// so each pair of cases sits on either side of the limit.
TEST_F(MonsterKinds, AKilledMonsterDropsZekWhenItsRollIsWithinTheChance) {
  struct Case {
    const char* name;
    double roll;
    bool boost;
    bool drops;
  } cases[] = {
      {"roll 50 of 50", 50, false, true},
      {"roll 51 of 50", 51, false, false},
      {"roll 90 with the boost", 90, true, true},
      {"roll 91 with the boost", 91, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The icon count below is absolute, so an icon left over from the previous case would spoil
    // it.
    fresh_field();
    gs().zek_per = 50;
    gs().zek_per_item = c.boost ? 40 : 0;
    gs().item_zek_time = c.boost ? 500 : 0;
    const GameState before = gs();
    Monster& m = spawn(5, 300, 400, 0);
    // Replaces the roll made at creation, which would otherwise make the outcome random.
    m.zek_per = c.roll;
    // Copied now, because the monster no longer exists when the icon's place is checked.
    const double x = m.x, y = m.y;
    kill_and_remove(m);
    const double got = gs().zek - before.zek;
    EXPECT_EQ(got > 0, c.drops);
    EXPECT_EQ(gs().tot_zek - before.tot_zek, got);
    EXPECT_EQ(world.count<ZekDrop>(), c.drops ? 1 : 0);
    if (c.drops) {
      EXPECT_EQ(gs().zek_add, got);
      // Where it disappeared, moved 30 down at once, then by its first update's drift.
      const ZekDrop* icon = world.first<ZekDrop>();
      // For a monster at (300, 400) the icon is expected at about (301.97, 432.97).
      EXPECT_DOUBLE_EQ(icon->x, x + 29.0 / 30 + 1);
      EXPECT_DOUBLE_EQ(icon->y, y + 30 + 29.0 / 30 + 2);
    }
  }
}

TEST_F(MonsterKinds, TheDropIsPaidWhenTheDyingMonsterDisappears) {
  Monster& m = spawn(7, 300, 400, 0);
  m.zek_per = 1;
  gs().kb_atk_tt = 1e6;
  source_on<KbBullet1>(m);
  const double zek = gs().zek;
  step();  // the kill
  // Fifteen steps after the hit the drop is still unpaid; the sixteenth removes the monster and
  // pays it.
  step(14);
  EXPECT_EQ(gs().zek, zek);
  EXPECT_EQ(world.count<ZekDrop>(), 0);
  step();
  EXPECT_GT(gs().zek, zek);
  EXPECT_EQ(world.count<ZekDrop>(), 1);
}

TEST_F(MonsterKinds, AMonsterNotKilledDropsNoZekButRollsAMaterial) {
  // 42 Zek-dropping monsters, every one of which would drop: 21 leave the screen, 21 reach the
  // line while the hero is down. None pays Zek; nearly all roll a material (20 in 21 do).
  battle();
  line().kb_live = 0;
  gs().nexus = 100;
  const GameState before = gs();
  std::vector<Handle> hs;
  for (int i = 0; i < 42; ++i) {
    // Odd turns start below the screen, even turns half a unit above the line. Each pair shares an
    // x, from 40 to 640.
    Monster& m = i % 2 ? spawn(8, 40 + 30.0 * (i / 2), 1300, 1) : spawn_above_line(8, 0.5, 40 + 30.0 * (i / 2));
    // The best possible roll, so missing Zek can only come from the monster not having been
    // killed.
    m.zek_per = 1;
    hs.push_back(m.handle());
  }
  step(30);
  for (Handle h : hs) EXPECT_FALSE(world.exists(h));
  EXPECT_EQ(gs().zek, before.zek);
  EXPECT_EQ(world.count<ZekDrop>(), 0);
  // The average is 42 x 20 / 21 = 40 materials. The lower bound leaves room for bad luck; the
  // upper one is a single material per monster.
  EXPECT_GE(materials(gs()) - materials(before), 32);
  EXPECT_LE(materials(gs()) - materials(before), 42);
}

TEST_F(MonsterKinds, KindsTwoToFourAndFourteenToTwentySevenNeverDropZek) {
  for (int kind : {2, 3, 4, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) {
    Monster& m = spawn(kind, 300, 400, 0);
    // Even a winning roll must pay nothing here, since these kinds are created with `zek_step` 0.
    m.zek_per = 1;
    // Guarantees at least one point of health, so that the shot has a living monster to kill even
    // for a kind without numbers.
    m.monhp = std::max(m.monhp, 1.0);
    const double zek = gs().zek;
    kill_and_remove(m);
    EXPECT_EQ(gs().zek, zek) << kind;
  }
  EXPECT_EQ(world.count<ZekDrop>(), 0);
}

// The amounts come from lists of equal outcomes: over many drops each amount turns up in
// its share of them.
TEST_F(MonsterKinds, ZekAmountsFollowTheirOutcomes) {
  struct Case {
    const char* name;
    int kind;
    bool boost;
    std::map<double, double> share;
  } cases[] = {
      {"ordinary, no boost: 1 in 7 of 10, 2 in 3", 5, false, {{1, 0.7}, {2, 0.3}}},
      {"ordinary, boost: 1 in 4 of 10, 2 in 5, 3 in 1", 5, true, {{1, 0.4}, {2, 0.5}, {3, 0.1}}},
      {"final boss, no boost: exactly 3", 53, false, {{3, 1}}},
      {"final boss, boost: 3 in 9 of 11, 4 and 5 in 1", 53, true, {{3, 9.0 / 11}, {4, 1.0 / 11}, {5, 1.0 / 11}}},
  };
  // With 2000 drops the widest standard deviation, at a share of one half, is about 0.011, so the
  // tolerance of 0.04 is over three times that.
  const int drops = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs().item_zek_time = c.boost ? 1000 : 0;
    Monster& m = spawn(c.kind, 360, 400, 0);
    m.monhp = -1;  // as after its kill
    m.zek_per = 1;
    std::map<double, int> seen;
    for (int i = 0; i < drops; ++i) {
      // Each payment clears the step, so it must be armed again or only the first call would pay.
      m.zek_step = 1;
      const double zek = gs().zek;
      if (c.kind == 53) boss_zek(m);
      else zek_plus(m);
      ++seen[gs().zek - zek];
      EXPECT_EQ(m.zek_step, 0);
    }
    // Rejects any amount outside the list, zero included. It must come before the loop, where
    // looking up a missing amount would insert it.
    ASSERT_EQ(seen.size(), c.share.size());
    for (const auto& [amount, share] : c.share) {
      SCOPED_TRACE(amount);
      EXPECT_NEAR(seen[amount] / static_cast<double>(drops), share, 0.04);
    }
    m.destroy();
  }
}

TEST_F(MonsterKinds, TheFinalBossPaysItsOwnDropAndNeverAMaterial) {
  // A material roll comes up empty once in 21, so one kill without a material would prove little;
  // thirty in a row do.
  for (int i = 0; i < 30; ++i) {
    Monster& boss = spawn(53, 360, 300, 0);
    boss.zek_per = 1;
    const GameState before = gs();
    kill_and_remove(boss);
    EXPECT_EQ(gs().zek - before.zek, 3);
    EXPECT_EQ(materials(gs()), materials(before));
  }
}

TEST_F(MonsterKinds, AMaterialRollGivesOneOfTwentyOrNothingEachOneIn21) {
  Monster& m = spawn(2, 360, 400, 0);
  const GameState before = gs();
  // 4200 rolls over 21 equal outcomes average 200 each, with a standard deviation near 14, so the
  // bounds of 140 and 260 are about four deviations away.
  const int rolls = 4200;
  for (int i = 0; i < rolls; ++i) material_plus(m);
  double got = 0;
  for (auto f : kMaterials) {
    const double n = gs().*f - before.*f;
    EXPECT_GT(n, 140);  // about 200 each
    EXPECT_LT(n, 260);
    got += n;
  }
  // Counting the empty rolls by subtraction relies on each successful roll adding exactly one
  // unit.
  EXPECT_GT(rolls - got, 140);  // the empty outcome, about 200
  EXPECT_LT(rolls - got, 260);
}

TEST_F(MonsterKinds, ADragonDropsNothing) {
  gs().dragon_level = 1;
  Monster& d = spawn(1002, 360, 300, 0);
  d.zek_per = 1;
  const GameState before = gs();
  kill_and_remove(d);
  EXPECT_EQ(gs().zek, before.zek);
  EXPECT_EQ(materials(gs()), materials(before));
  EXPECT_EQ(gs().gold, before.gold);  // gold 0
  // Gaining a level may lower the experience counter, so each level gained is weighted by 1e9 to
  // keep the total rising.
  EXPECT_GT(gs().kb_exp + (gs().kb_lv - before.kb_lv) * 1e9, before.kb_exp);
}

// Adds nothing to the fixture; it gives the shot tests a suite name of their own.
class MonsterShots : public BattlefieldFixture {};

TEST_F(MonsterShots, AShotTakesItsKindsDamageAtTheLevelOfItsFiring) {
  battle();
  gs().kb_hp = 1000;
  gs().monlv = 4;
  Monster& m = spawn_above_line(33, 100);
  step();
  ASSERT_EQ(world.count<Mon33Bullet>(), 1);
  MonsterBullet* shot = world.first<Mon33Bullet>();
  EXPECT_DOUBLE_EQ(shot->monat, 16);  // 15 + 0.25 x 4
  EXPECT_DOUBLE_EQ(shot->direction, point_direction(m.x, m.y - 0, hero().x, hero().y) );
  EXPECT_DOUBLE_EQ(shot->angle, shot->direction);
  EXPECT_DOUBLE_EQ(shot->speed, 40);
  // Raised while the shot is in flight: damage read at impact would be 15 + 0.25 x 20 = 20 and
  // leave 980 instead of 984.
  gs().monlv = 20;
  const Handle h = shot->handle();
  step_until([&] { return !world.exists(h); }, 60);
  EXPECT_DOUBLE_EQ(gs().kb_hp, 1000 - 16);
  EXPECT_EQ(audio().plays(snd::kHeroHit), 1);
}

TEST_F(MonsterShots, ShotsHitTheDownedHeroAndEachHitsOnce) {
  hero();
  line().kb_live = 0;
  gs().kb_hp = 100;
  // All three start on the hero and must be gone after one step, each having taken its 5 once: 100
  // - 15 = 85.
  for (int i = 0; i < 3; ++i) create_monster_shot(world, 3, hero().x, hero().y);
  step();
  EXPECT_EQ(world.count<MonsterBullet>(), 0);
  EXPECT_DOUBLE_EQ(gs().kb_hp, 100 - 3 * 5);
}

TEST_F(MonsterShots, EachShotBurstsInItsColourAndSizeAndFliesOffTheScreen) {
  hero();
  for (const MonsterRegistration& r : monster_shot_registrations()) {
    SCOPED_TRACE(r.kind);
    // Removes the previous shot's burst, so that exactly one effect is left to inspect.
    world.effects().clear();
    auto* s = static_cast<MonsterBullet*>(create_monster_shot(world, r.kind, hero().x, hero().y));
    // Copied before the step, since the shot is spent when it hits. The burst is then placed up to
    // 20 to either side and up to 40 below this point.
    const double x = s->x, y = s->y;
    step();
    ASSERT_EQ(world.effects().all().size(), 1u);
    const Effects::Effect& e = world.effects().all()[0];
    const ShotRow& row = *find_shot_row(r.kind);
    EXPECT_EQ(e.kind, EffectKind::Explosion);
    EXPECT_EQ(e.size, is_dragon(r.kind) ? EffectSize::Large : EffectSize::Small);
    EXPECT_EQ(e.color, row.hit);
    EXPECT_FALSE(e.above);
    EXPECT_GE(e.x - x, -20);
    EXPECT_LE(e.x - x, 20);
    EXPECT_GE(e.y - y, 0);
    EXPECT_LE(e.y - y, 40);
  }
  // Ten steps of 30 from y 100 carry the shot about 300 upwards, well past the top edge.
  auto* away = create_monster_shot(world, 52, 360, 100);
  away->direction = 90;
  away->speed = 30;
  const Handle h = away->handle();
  step(10);
  EXPECT_FALSE(world.exists(h));
}

TEST_F(MonsterShots, ShotsTakeTheirScaleAndAnimation) {
  struct Case {
    int kind;
    double scale;
    double anim;
  } cases[] = {{3, 1, 1}, {28, 1.5, 1}, {44, 1.5, 0}, {46, 1.5, 0.5}, {53, 5, 0.5}, {1001, 1, 0.5}, {1005, 1, 0.5}};
  for (const Case& c : cases) {
    auto* s = create_monster_shot(world, c.kind, 360, 400);
    EXPECT_DOUBLE_EQ(s->xscale, c.scale) << c.kind;
    EXPECT_DOUBLE_EQ(s->anim_speed, c.anim) << c.kind;
    EXPECT_EQ(s->picture->name, "mon" + std::to_string(c.kind) + "_shot");
  }
  std::set<int> frames;
  // Kind 43 shows one still frame of three, picked at creation. Forty shots make it very unlikely
  // that a frame never turns up.
  for (int i = 0; i < 40; ++i) {
    auto* s = create_monster_shot(world, 43, 360, 400);
    EXPECT_EQ(s->anim_speed, 0);
    frames.insert(s->frame_index());
  }
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(create_monster_shot(world, 5, 0, 0), nullptr);  // a melee kind has none
}

TEST_F(MonsterShots, ADragonStopsAtItsFirstShotAndFiresEvery100Frames) {
  battle();
  gs().kb_hp = 1e6;
  gs().dragon_level = 2;
  Monster& d = spawn(1004, 360, 0, 2);
  std::vector<long long> at;
  std::uint64_t last = 0;
  for (int i = 1; i <= 600; ++i) {
    step();
    world.each<Mon1004Bullet>([&](Mon1004Bullet& b) {
      // A shot lives for many frames, so the highest serial seen so far keeps each one from being
      // recorded twice.
      if (b.serial() > last) {
        last = b.serial();
        at.push_back(i);
        EXPECT_DOUBLE_EQ(b.monat, 10);  // 8 + dragon level
      }
    });
  }
  ASSERT_GE(at.size(), 3u);
  // Only the gaps between shots are fixed; the frame of the first depends on the dragon's
  // approach.
  EXPECT_EQ(at[1] - at[0], 100);
  EXPECT_EQ(at[2] - at[1], 100);
  EXPECT_EQ(d.vspeed(), 0);
  EXPECT_LE(World::outline_distance(d, line()), 360);
  // One roar at creation plus at least the three shots required above; further shots may add more.
  EXPECT_GE(audio().plays(snd::kRoarMountain), 4);  // at its creation and each shot
}

}  // namespace
}  // namespace vm
