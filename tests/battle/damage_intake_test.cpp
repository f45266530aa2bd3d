// Damage intake and the kill reward: the damage of every source with its bonuses and level,
// its figure, sound, total and fate; the critical roll; a kill paid exactly once whatever
// the sources and their order; the removal 15 frames later; the level-up rule; the blast's
// and the beam's once-only rules.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "battle/beam1.h"
#include "battle/chmp1_quessa_bullet.h"
#include "battle/chmp2_pelloc_r.h"
#include "battle/floating_number.h"
#include "battle/kb_bullet1.h"
#include "battle/lveff.h"
#include "battle/monster_kinds.h"
#include "battle/mushroom.h"
#include "battle/quorl_atk.h"
#include "battle/storm.h"
#include "battle/tower_bullet.h"
#include "game/sounds.h"
#include "tests/battle/battlefield_fixture.h"

namespace vm {
namespace {

using test::BattlefieldFixture;

// These tests put damage sources on a monster, step the world so that the contacts are resolved,
// and read the outcome from the monster's health, the running totals, the figures, the sounds and
// the effects. The attack values in gs() must be set before the step that brings the hit. Tables
// run all their rows in one fixture: the field can be emptied between rows, but the game state
// carries over, so many checks compare against values taken before the hit.
class DamageIntake : public BattlefieldFixture {
 protected:
  // A sturdy melee monster standing in the middle of the field.
  Monster& target(double hp = 1e6) {
    // Speed 0 keeps the monster on its spot, so that positions can be compared exactly. The large
    // default health outlasts any source here; a case that wants a kill passes a small one.
    Monster& m = spawn(29, 360, 400, 0);
    m.monhp = m.monhpmax = hp;
    return m;
  }
  // Every elixir and the two damage buffs on, so each source shows which it takes.
  void all_bonuses() {
    // With 0.25 everywhere, a source that takes two bonuses deals 1.5 times its base, because they
    // are added: 10 becomes 15, where multiplying them would give 15.625.
    GameState& g = gs();
    g.item_pos0 = g.item_pos1 = g.item_pos2 = g.item_pos3 = 0.25;
    g.dragon_red = g.dragon_cloud = 0.25;
  }
  template <class K>
  std::function<Entity&(Monster&)> put() {
    // The source is made only when the function is called, because the table is built before its
    // monsters exist. The function captures the fixture and must not outlive it.
    return [this](Monster& m) -> Entity& { return source_on<K>(m); };
  }
};

struct SourceCase {
  const char* name;
  std::function<void(GameState&)> setup;
  std::function<Entity&(Monster&)> place;
  double damage;
  // A pointer to member lets a row name the total it raises, which the test then reads from the
  // live state before and after the hit.
  double GameState::*total;  // nullptr: counts in no total
  const KindInfo* figure;    // nullptr: no figure
  double figure_dy;          // where it first stands, from the outline's bottom
  std::string_view sound;
  bool source_stays;
};

TEST_F(DamageIntake, EachSourceDealsItsDamageWithItsOwnBonusesAndShowsIt) {
  // The bonuses add 0.5 of the base. The critical shot doubles only the base: 2 x 10 + 0.5 x 10 =
  // 25, not 30. The splinter takes its tenth of the base and then the bonuses, 4 x 1.5 = 6, and
  // the spore likewise, 1.4 x 1.5 = 2.1. Beam, storm and Quorl burst take no bonus but grow with a
  // level: monlv 2 gives 200 x 3 = 600, while in a hunt dragon level 3 takes its place and gives
  // 200 x 4 = 800.
  const SourceCase cases[] = {
      {"hero shot: elixir 0 and the red buff", [](GameState& g) { g.kb_atk_tt = 10; g.kb_atk_crep = 0; },
       put<KbBullet1>(), 15, &GameState::tot_kb_atk, &Atk::info(), 25, snd::kHitNormal, false},
      {"hero shot, critical: twice the base, bonuses once",
       [](GameState& g) { g.kb_atk_tt = 10; g.kb_atk_crep = 100; }, put<KbBullet1>(), 25,
       &GameState::tot_kb_atk, &Cre::info(), 50, snd::kHitCritical, false},
      {"first ally's shot: elixir 2 and the red buff", [](GameState& g) { g.quessa_atk = 40; },
       put<Chmp1QuessaBullet>(), 60, &GameState::tot_quessa_atk, &AtkQuessa::info(), 25, snd::kQuessaHit, false},
      {"its splinter: a tenth", [](GameState& g) { g.quessa_atk = 40; }, put<Chmp1QuessaBullet1>(), 6,
       &GameState::tot_quessa_atk, &AtkQuessa1::info(), 25, {}, false},
      {"second ally's blast: elixir 3 and the cloud buff", [](GameState& g) { g.pelloc_atk = 30; },
       put<Chmp2PellocR>(), 45, &GameState::tot_pelloc_spl, &AtkPelloc::info(), 25, {}, true},
      {"tower shot: no bonus", [](GameState& g) { g.tower_atk = 200; }, put<TowerBullet>(), 200,
       &GameState::tot_tow_atk, &TowerDmg::info(), 25, snd::kTowerHit, false},
      {"trap: elixir 1 and the cloud buff", [](GameState& g) { g.kb_mushroom_tt = 14; }, put<Mushroom>(), 21,
       &GameState::tot_kb_spl, &Spl::info(), 20, snd::kTrapBurst, false},
      {"spore: a tenth, no figure", [](GameState& g) { g.kb_mushroom_tt = 14; }, put<MushroomAdd>(), 2.1,
       &GameState::tot_kb_spl, nullptr, 0, {}, false},
      {"beam column: 200 x (1 + monlv)", [](GameState& g) { g.monlv = 2; }, put<Beam1>(), 600, nullptr,
       &Beam1Eff::info(), 20, {}, true},
      {"storm bolt: 50 x (1 + monlv)", [](GameState& g) { g.monlv = 2; }, put<Storm>(), 150, nullptr,
       &StormEff::info(), 20, snd::kStorm, false},
      {"Quorl burst: 10 x (1 + monlv)", [](GameState& g) { g.monlv = 2; }, put<QuorlAtk>(), 30, nullptr,
       &Quorl1Eff::info(), 20, {}, false},
      {"beam in a hunt: the dragon level", [](GameState& g) { g.monlv = 2; g.dragon_stage = 1; g.dragon_level = 3; },
       put<Beam1>(), 800, nullptr, &Beam1Eff::info(), 20, {}, true},
      {"storm in a hunt", [](GameState& g) { g.monlv = 2; g.dragon_stage = 1; g.dragon_level = 3; }, put<Storm>(),
       200, nullptr, &StormEff::info(), 20, snd::kStorm, false},
      {"hero shot ignores the level", [](GameState& g) { g.kb_atk_tt = 10; g.kb_atk_crep = 0; g.monlv = 9; },
       put<KbBullet1>(), 15, &GameState::tot_kb_atk, &Atk::info(), 25, snd::kHitNormal, false},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    global1(gs());
    all_bonuses();
    c.setup(gs());
    Monster& m = target();
    Entity& source = c.place(m);
    // The hit may destroy the source, so the later check goes through the handle and the reference
    // is not used again after the step.
    const Handle sh = source.handle();
    const double total_before = c.total ? gs().*c.total : 0;
    const double figure_bottom = m.outline().y2;
    step();
    EXPECT_NEAR(m.monhpmax - m.monhp, c.damage, 1e-9);
    if (c.total) {
      EXPECT_NEAR(gs().*c.total - total_before, c.damage, 1e-9);
    } else {
      // The exact zeros rely on the global1 call above, since earlier rows have already raised
      // these totals.
      EXPECT_EQ(gs().tot_kb_atk, 0);
      EXPECT_EQ(gs().tot_kb_spl, 0);
    }
    if (c.figure) {
      ASSERT_EQ(world.count(*c.figure), 1);
      const Entity* f = world.first(*c.figure);
      EXPECT_DOUBLE_EQ(f->x, m.x);
      EXPECT_DOUBLE_EQ(f->y, figure_bottom + c.figure_dy);  // the critical one moves 30 down at once
    } else {
      EXPECT_EQ(world.count<FloatingNumber>(), 0);
    }
    // The single play belongs to this row, because fresh_field cleared the recorded sounds.
    if (!c.sound.empty()) {
      EXPECT_EQ(audio().plays(c.sound), 1);
    }
    EXPECT_EQ(world.exists(sh), c.source_stays);
    EXPECT_FALSE(m.dying());
    EXPECT_EQ(gs().tot_mon, 0);
  }
}

TEST_F(DamageIntake, TheCriticalRollIsAWholeNumberFrom1To100AtOrBelowTheChance) {
  gs().kb_atk_tt = 10;
  gs().item_pos0 = 0.25;
  gs().dragon_red = 0;
  struct Case {
    const char* name;
    // The chance is set right at the roll or one below it. A critical hit deals 2 x 10 plus the
    // bonus of 2.5, a normal one 10 + 2.5.
    int chance_from_roll;  // the chance is the next roll plus this
    double damage;
  } cases[] = {
      {"roll equal to the chance: critical", 0, 22.5},
      {"roll one above the chance: normal", -1, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Monster& m = target();
    source_on<KbBullet1>(m);
    const std::uint64_t seed = 99;
    // A second generator with the same seed tells the coming roll in advance. This holds only
    // while the critical roll is the first number the game draws after seeding, so the game's
    // generator is seeded last, right before the step.
    Random probe(seed);
    gs().kb_atk_crep = static_cast<double>(probe.integer(1, 100) + c.chance_from_roll);
    services.random().seed(seed);
    step();
    EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, c.damage);
    // No fresh_field runs between these rows. A monster left here would be the older one on the
    // spot and would take the next row's shot.
    m.destroy();
  }
  for (double chance : {0.0, 100.0}) {
    gs().kb_atk_crep = chance;
    int criticals = 0;
    for (int i = 0; i < 30; ++i) {
      Monster& m = target();
      source_on<KbBullet1>(m);
      step();
      // The limit of 20 lies between the normal 12.5 and the critical 22.5.
      criticals += m.monhpmax - m.monhp > 20 ? 1 : 0;
      m.destroy();
    }
    EXPECT_EQ(criticals, chance == 0 ? 0 : 30);
  }
}

TEST_F(DamageIntake, AHitThatLeavesExactlyZeroKills) {
  gs().kb_atk_tt = 10;
  // Health equal to the damage tests the edge: a monster dies at 0, not only below it.
  Monster& m = target(10);
  source_on<KbBullet1>(m);
  step();
  EXPECT_EQ(m.monhp, 0);
  EXPECT_TRUE(m.dying());
  EXPECT_EQ(gs().tot_mon, 1);
  EXPECT_EQ(m.picture, m.mondmag);  // the dying look
}

TEST_F(DamageIntake, TwoSourcesOnOneFrameActInCreationOrderAndTheKillIsPaidOnce) {
  // The tower's kill shows a second tower figure; whether it appears tells which source
  // killed.
  struct Case {
    const char* name;
    bool tower_first;
    int tower_figures;
  } cases[] = {{"the tower shot is older: it kills", true, 2}, {"the hero shot is older: it kills", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    gs().kb_atk_tt = 50;
    gs().kb_atk_crep = 0;
    gs().tower_atk = 50;
    // The totals and the gold carry over from row to row, so each row is measured against this
    // copy.
    const GameState before = gs();
    // Either source alone kills: 30 - 50 = -20. The other still hits the dying monster and brings
    // it to -70, so the health is the same in both orders and cannot tell which source killed.
    Monster& m = target(30);
    m.mongold = 100;
    Handle first, second;
    if (c.tower_first) {
      first = source_on<TowerBullet>(m).handle();
      second = source_on<KbBullet1>(m).handle();
    } else {
      first = source_on<KbBullet1>(m).handle();
      second = source_on<TowerBullet>(m).handle();
    }
    step();
    EXPECT_DOUBLE_EQ(m.monhp, -70);        // both hit
    EXPECT_EQ(gs().tot_mon - before.tot_mon, 1);  // one kill
    EXPECT_DOUBLE_EQ(gs().gold - before.gold, 100);
    EXPECT_EQ(world.count<TowerDmg>(), c.tower_figures);
    EXPECT_EQ(world.count<Gold>(), 1);
    EXPECT_FALSE(world.exists(first));
    EXPECT_FALSE(world.exists(second));
    EXPECT_DOUBLE_EQ(gs().tot_kb_atk - before.tot_kb_atk, 50);
    EXPECT_DOUBLE_EQ(gs().tot_tow_atk - before.tot_tow_atk, 50);
  }
}

TEST_F(DamageIntake, AShotTouchingTwoMonstersHitsTheOlderOnly) {
  gs().kb_atk_tt = 10;
  gs().kb_atk_crep = 0;
  Monster& older = target();
  Monster& younger = target();
  // The shot is placed by the younger monster but touches both. The older one is served first and
  // uses the shot up, so nothing is left for the younger.
  source_on<KbBullet1>(younger);  // over both: they stand on one spot
  step();
  EXPECT_DOUBLE_EQ(older.monhpmax - older.monhp, 10);
  EXPECT_DOUBLE_EQ(younger.monhpmax - younger.monhp, 0);
  EXPECT_EQ(world.count<KbBullet1>(), 0);
}

TEST_F(DamageIntake, HitsOnADyingMonsterDoAllButPay) {
  gs().kb_atk_tt = 1000;
  gs().kb_mushroom_tt = 14;
  gs().mon_sp_time = 90;
  Monster& m = spawn(29, 360, 300);  // walking
  source_on<KbBullet1>(m);
  step();
  ASSERT_TRUE(m.dying());
  // The kill happens in a step of its own and the state is copied after it, so that whatever
  // changes from here on comes from hits on a monster already dying.
  const GameState paid = gs();
  const Handle trap = source_on<Mushroom>(m).handle();
  source_on<MushroomAdd>(m);
  source_on<QuorlAtk>(m);
  source_on<Storm>(m);
  source_on<Chmp2PellocR>(m);
  source_on<Beam1>(m);
  step();
  EXPECT_EQ(gs().tot_mon, paid.tot_mon);
  EXPECT_EQ(gs().gold, paid.gold);
  EXPECT_EQ(gs().kb_exp, paid.kb_exp);
  EXPECT_EQ(world.count<Gold>(), 1);
  // No bonus is set here, so the trap adds its plain 14 and the spore a tenth of it.
  EXPECT_NEAR(gs().tot_kb_spl - paid.tot_kb_spl, 14 + 1.4, 1e-9);  // trap and spore still count
  EXPECT_NEAR(gs().tot_pelloc_spl - paid.tot_pelloc_spl, gs().pelloc_atk, 1e-9);
  EXPECT_FALSE(world.exists(trap));
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);  // slowed all the same
  EXPECT_EQ(world.count<Spl>(), 1);
}

TEST_F(DamageIntake, AKilledMonsterStaysFifteenFramesThenGoes) {
  gs().kb_atk_tt = 1000;
  Monster& m = spawn(5, 360, 300);
  source_on<KbBullet1>(m);
  step();
  ASSERT_TRUE(m.dying());
  const Handle h = m.handle();
  const double y = m.y;
  // The kill's own frame is not counted: the monster is still there after 14 more frames and goes
  // in the 15th. Its fields may be read only up to that step; afterwards only the handle is
  // usable.
  step(14);
  EXPECT_TRUE(world.exists(h));
  EXPECT_TRUE(world.exists<WarriorParent>());  // still counts for the stage's win test
  EXPECT_GT(m.y, y);                            // and keeps walking
  step();
  EXPECT_FALSE(world.exists(h));
}

TEST_F(DamageIntake, AKillPaysGoldAndExperienceWithTheirBonusesAndCountsTheTotals) {
  GameState& g = gs();
  g.kb_atk_tt = 1000;
  g.gold_item = 1;
  g.dragon_moun = 1;
  g.exp_item = 1;
  g.dragon_ocean = 0;
  g.kb_lv = 1;
  g.kb_exp = 0;
  // The limit lies well above the 20 points gained, so no level-up takes experience away before
  // the check.
  g.kb_expmax = 100;
  const GameState before = g;
  Monster& m = target(5);
  m.mongold = 100;
  m.monexp = 10;
  source_on<KbBullet1>(m);
  step();
  // The gold bonuses are added to one: 100 x (1 + 1 + 1) = 300, where multiplying them would give
  // 400. Experience follows the same rule with one bonus at 0: 10 x (1 + 1 + 0) = 20. The global
  // mongold is expected to hold the pay with its bonuses, not the monster's base of 100.
  EXPECT_DOUBLE_EQ(g.gold - before.gold, 300);
  EXPECT_DOUBLE_EQ(g.mongold, 300);
  EXPECT_DOUBLE_EQ(g.kb_exp, 20);
  EXPECT_DOUBLE_EQ(g.tot_gold - before.tot_gold, 300);
  EXPECT_DOUBLE_EQ(g.tot_exp - before.tot_exp, 20);
  EXPECT_DOUBLE_EQ(g.tot_mon - before.tot_mon, 1);
  EXPECT_EQ(world.count<GoldEf>(), 1);
  ASSERT_EQ(world.count<Gold>(), 1);
  EXPECT_DOUBLE_EQ(world.first<Gold>()->x, m.x);
  EXPECT_DOUBLE_EQ(world.first<Gold>()->y, m.y - 50);
  EXPECT_DOUBLE_EQ(world.first<GoldEf>()->x, m.x);
  EXPECT_DOUBLE_EQ(world.first<GoldEf>()->y, m.y - 50);
  EXPECT_EQ(audio().plays(snd::kGold), 1);
  bool smoke = false;
  // A kill may leave other effects too, so the list is searched for one that matches in every
  // property.
  for (const auto& e : world.effects().all())
    smoke = smoke || (e.kind == EffectKind::Smoke && e.size == EffectSize::Large && !e.above &&
                      e.color == Color{0, 0, 64, 255} && e.x == m.x);
  EXPECT_TRUE(smoke);
}

TEST_F(DamageIntake, EachSourcesKillLeavesItsOwnSmoke) {
  struct Case {
    const char* name;
    std::function<Entity&(Monster&)> place;
    // An empty value means that the kill must leave no smoke at all.
    std::optional<Color> smoke;
  } cases[] = {
      {"hero shot", put<KbBullet1>(), Color{0, 0, 64, 255}},
      {"first ally's shot", put<Chmp1QuessaBullet>(), Color{0, 0, 64, 255}},
      {"its splinter", put<Chmp1QuessaBullet1>(), Color{0, 0, 64, 255}},
      {"tower shot", put<TowerBullet>(), Color{0, 0, 64, 255}},
      {"trap", put<Mushroom>(), Color{0, 0, 64, 255}},
      {"spore", put<MushroomAdd>(), Color{0, 0, 64, 255}},
      {"beam column: red", put<Beam1>(), Color{255, 0, 0, 255}},
      {"storm bolt: maroon", put<Storm>(), Color{128, 0, 0, 255}},
      {"Quorl burst: violet", put<QuorlAtk>(), Color{64, 0, 128, 255}},
      {"second ally's blast: none", put<Chmp2PellocR>(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    // Smoke left by an earlier row would spoil the exact count below.
    world.effects().clear();
    GameState& g = gs();
    g.kb_atk_tt = g.quessa_atk = g.pelloc_atk = g.tower_atk = g.kb_mushroom_tt = 100;
    g.kb_atk_crep = 0;
    // Health 1 lets even the weakest source kill, such as the spore with its tenth of 100. The
    // monster has to be moved before the source is placed, because the source takes its position
    // from it.
    Monster& m = target(1);
    m.x = 333;  // not where any source's burst would land by chance
    c.place(m);
    step();
    ASSERT_TRUE(m.dying());
    std::vector<Effects::Effect> smokes;
    for (const auto& e : world.effects().all())
      if (e.kind == EffectKind::Smoke) smokes.push_back(e);
    if (!c.smoke) {
      EXPECT_TRUE(smokes.empty());
      continue;
    }
    ASSERT_EQ(smokes.size(), 1u);
    EXPECT_EQ(smokes[0].color, *c.smoke);
    EXPECT_EQ(smokes[0].size, EffectSize::Large);
    EXPECT_FALSE(smokes[0].above);
    EXPECT_DOUBLE_EQ(smokes[0].x, m.x);
    EXPECT_DOUBLE_EQ(smokes[0].y, m.y);
  }
}

TEST_F(DamageIntake, AKillRaisesTheHeroAtMostOneLevel) {
  GameState& g = gs();
  g.kb_atk_tt = 1e9;
  g.exp_item = g.dragon_ocean = 0;
  // A new level's limit is 50 x (level - 1)² + 100: 150 at level 2, 300 at level 3. In the first
  // row 90 + 500 - 100 leaves 490. In the second 490 + 500 - 150 leaves 840, which is above the
  // new limit of 300 and still brings no second level. Reaching level 50 drops the surplus of 5000
  // + 500 - 4708 = 792. At the cap the limit is worked out afresh, from 4900 to 120150, though no
  // level is gained.
  struct Case {
    const char* name;
    double lv, lvmax, exp, expmax, gain;
    double lv_after, exp_after, expmax_after, points;
  } cases[] = {
      {"a level with the surplus carried", 1, 50, 90, 100, 500, 2, 490, 150, 1},
      {"the next kill raises him again, one level only", 2, 50, 490, 150, 500, 3, 840, 300, 1},
      {"not enough", 3, 50, 10, 300, 100, 3, 110, 300, 0},
      {"a kill that reaches the cap drops its surplus", 49, 50, 5000, 4708, 500, 50, 0, 50 * 49 * 49 + 100, 1},
      {"at the cap experience stays 0", 50, 50, 0, 4900, 500, 50, 0, 50 * 49 * 49 + 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_field();
    // The hero's values are part of the game state, which fresh_field leaves alone, so every row
    // writes all four.
    g.kb_lv = c.lv;
    g.kb_lvmax = c.lvmax;
    g.kb_exp = c.exp;
    g.kb_expmax = c.expmax;
    const double points = g.state_point, tot_exp = g.tot_exp;
    Monster& m = target(1);
    m.monexp = c.gain;
    source_on<KbBullet1>(m);
    step();
    EXPECT_EQ(g.kb_lv, c.lv_after);
    EXPECT_DOUBLE_EQ(g.kb_exp, c.exp_after);
    EXPECT_DOUBLE_EQ(g.kb_expmax, c.expmax_after);
    EXPECT_EQ(g.state_point - points, c.points);
    EXPECT_EQ(g.kb_exp_over, 0);
    // Each level gained gives one point and one level effect, so the same number serves for both.
    EXPECT_EQ(world.count<Lveff>(), c.points);
    EXPECT_DOUBLE_EQ(g.tot_exp - tot_exp, c.gain);  // the totals take the whole gain
  }
}

TEST_F(DamageIntake, ATowerKillShowsTwoTowerFiguresFivePixelsApart) {
  gs().tower_atk = 200;
  Monster& m = target(100);
  source_on<TowerBullet>(m);
  step();
  std::vector<double> ys;
  world.each<TowerDmg>([&](TowerDmg& f) { ys.push_back(f.y); });
  ASSERT_EQ(ys.size(), 2u);
  // The difference is taken without its sign, so the check does not depend on which figure the
  // world visits first.
  EXPECT_NEAR(std::abs(ys[0] - ys[1]), 5, 1e-9);
}

TEST_F(DamageIntake, EachBlastHitsEachMonsterOnce) {
  gs().pelloc_atk = 10;
  gs().item_pos3 = gs().dragon_cloud = 0;
  Monster& m = target();
  // The wide picture keeps both blasts over the monster throughout, so a missing hit can only come
  // from the mark in m.pelloc, not from a lost contact.
  Chmp2PellocR& first = source_on<Chmp2PellocR>(m, 200, 200);
  step(10);
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 10);  // one hit over ten frames of overlap
  source_on<Chmp2PellocR>(m, 200, 200);
  step(5);
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 10);  // no hit while the first blast stands
  // The mark goes only when the blast that set it is gone, although the second one still overlaps.
  // Clearing it takes a frame of its own, so the second hit comes one frame later.
  first.destroy();
  step();
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 10);  // this frame only clears the mark
  EXPECT_EQ(m.pelloc, 0);
  step();
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 20);  // the second blast's hit
  EXPECT_EQ(m.pelloc, 1);
  EXPECT_EQ(world.count<AtkPelloc>(), 2);
}

TEST_F(DamageIntake, ABeamStrikesAMonsterOnceInItsLifeAndHoldsADyingOne) {
  gs().monlv = 0;
  Monster& m = target(500);
  Beam1& column = source_on<Beam1>(m, 60, 400);
  step(5);
  // At monlv 0 a column deals 200 x (1 + 0), so 500 falls to 300 once, however long the contact
  // lasts.
  EXPECT_DOUBLE_EQ(m.monhp, 300);
  column.destroy();
  source_on<Beam1>(m, 60, 400);
  step(3);
  EXPECT_DOUBLE_EQ(m.monhp, 300);  // no column strikes it again

  // With 150 health, a single strike of 200 kills this one.
  Monster& d = target(150);
  Beam1& hold = source_on<Beam1>(d, 60, 400);
  step();
  ASSERT_TRUE(d.dying());
  const Handle h = d.handle();
  step(40);  // inside the column: kept well past 15 frames
  EXPECT_TRUE(world.exists(h));
  EXPECT_EQ(gs().tot_mon, 1);
  hold.destroy();
  // The column placed for the first monster stands on the same spot and would go on holding this
  // one, so all columns must go before the 15 frames can run.
  world.each<Beam1>([](Beam1& b) { b.destroy(); });
  step(14);
  EXPECT_TRUE(world.exists(h));
  step();
  EXPECT_FALSE(world.exists(h));
}

TEST_F(DamageIntake, InAHuntTheFirstBeamMakesTheDragonStrikeFromWhereItStands) {
  battle();
  gs().dragon_stage = 1;
  gs().dragon_level = 1;
  // The hero needs health enough to outlast every strike, since the strikes are read from its
  // loss.
  gs().kb_hp = 1e6;
  Monster& dragon = spawn(1001, 360, 200, 0);  // far from the line, out of range
  dragon.adatk = 0;                              // not shooting, to see the strikes alone
  source_on<Beam1>(dragon, 60, 60);
  step();
  // With the beam gone, whatever follows comes from its single hit in the step above.
  world.each<Beam1>([](Beam1& b) { b.destroy(); });
  std::vector<long long> at;
  // Strikes are due at frames 120, 225 and 330 after the hit, so 330 frames are just enough for
  // the three asked for below.
  for (int i = 1; i <= 330; ++i) {
    const double before = gs().kb_hp;
    step();
    if (gs().kb_hp < before) at.push_back(i);
  }
  ASSERT_GE(at.size(), 3u);
  EXPECT_EQ(at[0], 30 + 90);  // 30 + monatsp frames after the hit
  EXPECT_EQ(at[1], at[0] + 105);
  EXPECT_DOUBLE_EQ(1e6 - gs().kb_hp, dragon.monat * static_cast<double>(at.size()));
  // With the hero down when the next strike comes, the dragon goes without a kill.
  line().kb_live = 0;
  const Handle h = dragon.handle();
  // The next strike is due 105 frames after the last, so a limit of 120 covers it with a little to
  // spare.
  step_until([&] { return !world.exists(h); }, 120);
  EXPECT_FALSE(world.exists(h));
  EXPECT_EQ(gs().tot_mon, 0);
}

TEST_F(DamageIntake, HitBurstsLandBeneathAroundTheMonsterOrTheirSource) {
  gs().kb_mushroom_tt = 1;
  Monster& m = target();
  source_on<KbBullet1>(m);
  Mushroom& trap = source_on<Mushroom>(m);
  // The shift moves the trap's burst range off the monster's, from 10 left to 50 right of it,
  // while the two still touch. The position is copied because the hit destroys the trap before the
  // checks.
  trap.x += 30;
  const double tx = trap.x, ty = trap.y;
  step();
  int green_small = 0, green_medium = 0;
  for (const auto& e : world.effects().all()) {
    if (e.kind != EffectKind::Explosion) continue;
    EXPECT_FALSE(e.above);
    // Size tells the bursts apart: the small one belongs to the shot and lies around the monster,
    // the medium one belongs to the trap and lies around the trap.
    if (e.size == EffectSize::Small) {
      ++green_small;
      EXPECT_GE(e.x, m.x - 20);
      EXPECT_LE(e.x, m.x + 20);
      EXPECT_GE(e.y, m.y);
      EXPECT_LE(e.y, m.y + 40);
    } else if (e.size == EffectSize::Medium) {
      ++green_medium;
      EXPECT_GE(e.x, tx - 20);
      EXPECT_LE(e.x, tx + 20);
      EXPECT_GE(e.y, ty);
      EXPECT_LE(e.y, ty + 40);
    }
  }
  EXPECT_EQ(green_small, 1);
  EXPECT_EQ(green_medium, 1);
}

TEST_F(DamageIntake, SkinEightsTrapPlaysOneOfItsOwnBurstSounds) {
  gs().kbn_skin = 8;
  Monster& m = target();
  source_on<Mushroom>(m);
  step();
  // Which sound is picked is left open, so the plays of the whole set are added up and must come
  // to exactly one.
  int own = 0;
  for (std::string_view s : snd::kSkin8Trap) own += audio().plays(s);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(audio().plays(snd::kTrapBurst), 0);
}

}  // namespace
}  // namespace vm
