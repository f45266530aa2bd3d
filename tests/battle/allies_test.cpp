// The allies and the tower: who joins the battle, their rhythms (also when a period is
// lowered in the middle of a battle), Quessa's splinters whatever the contact order,
// Pelloc's bomb flight and blast, the tower's shots, and what each deals to a monster.
#include <set>

#include "battle/ad_parent.h"
#include "battle/auto_btn.h"
#include "battle/chmp1_quessa.h"
#include "battle/chmp1_quessa_bullet.h"
#include "battle/chmp2_pelloc.h"
#include "battle/chmp2_pelloc_r.h"
#include "battle/tower.h"
#include "battle/tower_bullet.h"
#include "battle/warrior_parent.h"
#include "game/sounds.h"
#include "tests/battle/hero_battle_fixture.h"

namespace vm {
namespace {

class Allies : public test::HeroBattleFixture {
 protected:
  void own_all() {
    gs().quessa_skin = 0;
    gs().pelloc_skin = 0;
    gs().tower = 1;
  }
  // The battle frames, from 1 to `last`, on which a new member of K appeared.
  template <class K>
  std::vector<long long> launches(long long last) {
    std::vector<long long> out;
    std::set<Handle, bool (*)(const Handle&, const Handle&)> seen(
        [](const Handle& a, const Handle& b) {
          return a.index != b.index ? a.index < b.index : a.generation < b.generation;
        });
    world.each<K>([&](K& k) { seen.insert(k.handle()); });
    while (battle_frame() < last) {
      step();
      world.each<K>([&](K& k) {
        if (seen.insert(k.handle()).second) out.push_back(battle_frame());
      });
    }
    return out;
  }
};

TEST_F(Allies, TheHeroBringsInOnlyWhatIsOwned) {
  struct Case {
    double quessa, pelloc, tower;
    int q, p, t;
  } cases[] = {{10000, 10000, 0, 0, 0, 0}, {0, 10000, 0, 1, 0, 0}, {8, 5, 1, 1, 1, 1}, {-1, 1000, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    gs().quessa_skin = c.quessa;
    gs().pelloc_skin = c.pelloc;
    gs().tower = c.tower;
    open_battle();
    EXPECT_EQ(world.count<Chmp1Quessa>(), c.q) << c.quessa;
    EXPECT_EQ(world.count<Chmp1QuessaGun>(), c.q) << c.quessa;
    EXPECT_EQ(world.count<Chmp2Pelloc>(), c.p) << c.pelloc;
    EXPECT_EQ(world.count<Tower>(), c.t) << c.tower;
  }
}

TEST_F(Allies, QuessaAndTheTowerFireOnTheirPeriodsWhileThereIsATarget) {
  own_all();
  gs().quessa_apd = 60;
  gs().tower_apd = 120;
  gs().atk_quessa = 0;
  gs().atk_tower = 0;
  gs().pelloc_skin = 10000;
  open_battle();
  still(2, 360, 300).monhp = 1e9;
  EXPECT_EQ(launches<Chmp1QuessaBullet>(250), (std::vector<long long>{59, 119, 179, 239}));
  gs().atk_tower = 0;
  open_battle();
  still(2, 360, 300).monhp = 1e9;
  EXPECT_EQ(launches<TowerBullet>(250), (std::vector<long long>{119, 239}));
}

TEST_F(Allies, AReadyFlagLeftByTheLastBattleFiresAtOnce) {
  own_all();
  gs().atk_quessa = 1;
  gs().atk_tower = 1;
  open_battle();
  still(2, 360, 300);
  step();
  EXPECT_EQ(world.count<Chmp1QuessaBullet>(), 1);
  EXPECT_EQ(world.count<TowerBullet>(), 1);
}

TEST_F(Allies, QuessaNeverFiresFasterThanEveryTwelveFramesAndWritesTheFloor) {
  gs().quessa_skin = 0;
  gs().quessa_apd = 5;
  gs().atk_quessa = 0;
  open_battle();
  EXPECT_EQ(gs().quessa_apd, 12);
  still(2, 360, 300);
  EXPECT_EQ(launches<Chmp1QuessaBullet>(50), (std::vector<long long>{11, 23, 35, 47}));
}

TEST_F(Allies, AMonsterAtTheTopOfTheFieldHoldsTheAlliesFire) {
  own_all();
  gs().atk_quessa = 1;
  gs().atk_tower = 1;
  open_battle();
  still(2, 360, 500);
  still(3, 500, 150);  // the oldest ranged still at the spawn line
  step(20);
  EXPECT_EQ(world.count<Chmp1QuessaBullet>(), 0);
  EXPECT_EQ(world.count<TowerBullet>(), 0);
  world.first<AdParent>()->y = 161;
  step();
  EXPECT_EQ(world.count<Chmp1QuessaBullet>(), 1);
  EXPECT_EQ(world.count<TowerBullet>(), 1);
}

TEST_F(Allies, QuessaShotsLeaveAboveHerBowAndTurnEveryArrow) {
  gs().quessa_skin = 3;
  gs().atk_quessa = 0;
  open_battle();
  Monster& m = still(2, 400, 400);
  step();  // the monster's first update computes its aim fields
  gs().atk_quessa = 1;
  step();
  Chmp1QuessaBullet& shot = the<Chmp1QuessaBullet>();
  const double aim = point_direction(60, 950, m.x, m.y);
  EXPECT_NEAR(shot.direction, aim, 1e-9);
  EXPECT_NEAR(shot.x, 73 + lengthdir_x(30, aim), 1e-9);
  EXPECT_NEAR(shot.y, 943 + lengthdir_y(30, aim), 1e-9);
  EXPECT_NEAR(the<Chmp1QuessaGun>().angle, aim, 1e-9);
  EXPECT_EQ(the<Chmp1Quessa>().frame_index(), 7);  // skin 3's attack frame
  EXPECT_DOUBLE_EQ(shot.xscale, 1.3);
  int voices = 0;
  for (std::string_view line : snd::quessa_voice(snd::AllyVoice::Battle)) voices += audio().plays(line);
  EXPECT_EQ(voices, 1);
  step(7);
  EXPECT_EQ(the<Chmp1Quessa>().frame_index(), 6);
}

TEST_F(Allies, QuessaSplintersBurstOnceFromLevel10WhateverTheContactOrder) {
  struct Case {
    const char* name;
    double level;
    bool shot_older;  // the shot created before the monster
    int monsters;
    int splinters;
  } cases[] = {
      {"level 10, monster older", 10, false, 1, 5},
      {"level 10, shot older", 10, true, 1, 5},
      {"level 10, two monsters in one frame", 10, true, 2, 5},
      {"level 9", 9, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs().quessa_lv = c.level;
    gs().quessa_skin = 0;
    gs().quessa_atk = 5;
    open_battle();
    Chmp1QuessaBullet* shot = nullptr;
    if (c.shot_older) shot = world.create<Chmp1QuessaBullet>(300, 500);
    for (int i = 0; i < c.monsters; ++i) still(5, 300 + 10 * i, 500);  // sturdy: no kill
    if (!shot) shot = world.create<Chmp1QuessaBullet>(300, 500);
    step();
    EXPECT_EQ(world.count<Chmp1QuessaBullet>(), 0);
    std::set<double> dirs;
    world.each<Chmp1QuessaBullet1>([&](Chmp1QuessaBullet1& s) { dirs.insert(s.direction); });
    EXPECT_EQ(static_cast<int>(dirs.size()), c.splinters);
    if (c.splinters) {
      EXPECT_EQ(dirs, (std::set<double>{30, 60, 90, 120, 150}));
    }
  }
}

TEST_F(Allies, SplintersFlyForSeventeenUpdates) {
  gs().quessa_lv = 10;
  open_battle();
  auto* shot = world.create<Chmp1QuessaBullet>(300, 600);
  shot->on_monster_hit();
  ASSERT_EQ(world.count<Chmp1QuessaBullet1>(), 5);
  shot->on_monster_hit();
  EXPECT_EQ(world.count<Chmp1QuessaBullet1>(), 5);  // once per shot
  step(16);
  EXPECT_EQ(world.count<Chmp1QuessaBullet1>(), 5);
  step();
  EXPECT_EQ(world.count<Chmp1QuessaBullet1>(), 0);
}

TEST_F(Allies, PellocThrowsIntoAnEmptyFieldAndTheBlastShowsOverTheMiddle) {
  gs().pelloc_skin = 2;
  gs().pelloc_apd = 150;
  gs().pelloc_ground = 1;
  open_battle();
  EXPECT_EQ(launches<Chmp2PellocBullet>(320), (std::vector<long long>{149, 306}));
  open_battle();
  step_to(149);
  ASSERT_EQ(world.count<Chmp2PellocBullet>(), 1);
  EXPECT_EQ(the<Chmp2Pelloc>().picture->name, "chmp2_pelloc_attack");
  EXPECT_EQ(world.count<Chmp2Screen>(), 1);
  EXPECT_EQ(the<Chmp2Screen>().xscale, 4);
  int voices = 0;
  for (std::string_view line : snd::pelloc_voice(snd::AllyVoice::Battle)) voices += audio().plays(line);
  EXPECT_EQ(voices, 1);  // one throwing line with the bomb
  step(45);
  EXPECT_EQ(world.count<Chmp2PellocR>(), 0);
  Chmp2PellocBullet& bomb = the<Chmp2PellocBullet>();
  EXPECT_EQ(bomb.x, 650 - 5 * 45);
  EXPECT_EQ(bomb.y, 950 - 10 * 45);
  step();  // its 46th update, at (420, 490)
  EXPECT_EQ(world.count<Chmp2PellocBullet>(), 0);
  EXPECT_EQ(world.count<Chmp2Screen>(), 0);
  Chmp2PellocR& blast = the<Chmp2PellocR>();
  EXPECT_EQ(blast.x, 360);
  EXPECT_EQ(blast.y, 500);
  EXPECT_EQ(blast.xscale, 4);
  EXPECT_EQ(blast.picture->name, "chmp2_pelloc_r0");
  EXPECT_EQ(audio().plays(snd::kBlast), 1);
  EXPECT_EQ(the<Chmp2Pelloc>().picture->name, "chmp2_pelloc_idle2");  // the pose lasted 7 frames
  step_until([&] { return world.count<Chmp2PellocR>() == 0; }, 100);
  EXPECT_EQ(world.count<Chmp2PellocR>(), 0);  // gone at the end of its animation
}

TEST_F(Allies, EachShotOrBlastDealsItsDamage) {
  gs().quessa_atk = 7;
  gs().item_pos2 = 0.25;
  gs().item_pos2_time = 100;  // a running elixir: the buff ticker clears one without time
  gs().pelloc_atk = 10;
  gs().item_pos3 = 0;
  gs().dragon_cloud = 0.25;
  gs().dragon_cloud_time = 100;  // a running buff: the battle's ticker clears one without time
  gs().tower_atk = 20;
  struct Case {
    const char* name;
    std::function<void(World&, double, double)> source;
    double damage;
  } cases[] = {
      {"Quessa's shot", [](World& w, double x, double y) { w.create<Chmp1QuessaBullet>(x, y); }, 7 * 1.25},
      {"the tower's shot", [](World& w, double x, double y) { w.create<TowerBullet>(x, y); }, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle();
    Monster& m = still(5, 300, 500);
    c.source(world, m.x, m.y);
    step();
    EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, c.damage);
  }
  // A blast hits each monster it covers once, however long they overlap.
  open_battle();
  Monster& m = still(5, 360, 520);
  world.create<Chmp2PellocR>(0, 0);
  step(10);
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 10 * 1.25);
  // The tower's shot slows a monster walking at its own speed.
  open_battle();
  Monster& walker = spawn(5, 300, 400);
  world.create<TowerBullet>(walker.x, walker.y);
  step();
  EXPECT_DOUBLE_EQ(walker.vspeed(), 0.5);
}

TEST_F(Allies, TheTowerFiresFromAboveItselfAtTwentyAFrame) {
  gs().tower = 1;
  gs().atk_tower = 0;
  open_battle();
  Monster& m = still(2, 500, 400);
  step();  // the monster's first update computes its aim fields
  gs().atk_tower = 1;
  step();
  TowerBullet& shot = the<TowerBullet>();
  const double aim = m.dirto;  // toward the kind-mate nearest the hero, from the tower
  EXPECT_NEAR(aim, point_direction(180, 940, 500, 400), 1e-9);
  EXPECT_NEAR(shot.direction, aim, 1e-9);
  EXPECT_NEAR(shot.x, 180 + lengthdir_x(20, aim), 1e-9);
  EXPECT_NEAR(shot.y, 910 + lengthdir_y(20, aim), 1e-9);
  EXPECT_EQ(the<Tower>().frame_index(), 1);
  EXPECT_EQ(audio().plays(snd::kTowerShot), 1);
  step(7);
  EXPECT_EQ(the<Tower>().frame_index(), 0);
}

// A period lowered during the battle (the shop over the pause panel) below a count that has
// already passed it: the shooter must still start its rhythm.
TEST_F(Allies, APeriodLoweredBelowTheCountStillStartsTheRhythm) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> setup;
    std::function<void(GameState&)> lower;
    std::function<int(World&)> shots;
  } cases[] = {
      {"auto-fire",
       [](GameState& g) { g.kb_atkspd_tt = 60; g.atk_kbn = 0; g.auto_btn = 1; },
       [](GameState& g) { g.kb_atkspd_tt = 30; },
       [](World& w) { return w.count<KbBullet1>(); }},
      {"Quessa",
       [](GameState& g) { g.quessa_skin = 0; g.quessa_apd = 60; g.atk_quessa = 0; },
       [](GameState& g) { g.quessa_apd = 30; },
       [](World& w) { return w.count<Chmp1QuessaBullet>(); }},
      {"the tower",
       [](GameState& g) { g.tower = 1; g.tower_apd = 60; g.atk_tower = 0; },
       [](GameState& g) { g.tower_apd = 30; },
       [](World& w) { return w.count<TowerBullet>(); }},
      {"Pelloc",
       [](GameState& g) { g.pelloc_skin = 0; g.pelloc_apd = 60; },
       [](GameState& g) { g.pelloc_apd = 30; },
       [](World& w) { return w.count<Chmp2PellocBullet>() + w.count<Chmp2PellocR>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs().quessa_skin = gs().pelloc_skin = 10000;
    gs().tower = 0;
    gs().auto_btn = 0;
    open_battle([&] { c.setup(gs()); });
    still(2, 360, 700);
    step_to(40);
    c.lower(gs());
    step(2);
    EXPECT_EQ(c.shots(world), 1);
  }
  gs().auto_btn = 0;
}

}  // namespace
}  // namespace vm
