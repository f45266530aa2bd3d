// Tests of the monster kind table: the rows, the scaling by level, the gold draw and the
// wave slots.
#include "state/monster_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vm {
namespace {

// global1 fills in the initial values, so it has to run before the two levels are set or it could
// undo them.
GameState at_level(double monlv, double dragon_level = 1) {
  GameState gs;
  global1(gs);
  gs.monlv = monlv;
  gs.dragon_level = dragon_level;
  return gs;
}

// Passed as the gold draw where none may happen. ADD_FAILURE records the failure and lets the
// function go on to return a value; the fatal FAIL can be used only in a function returning void.
long long no_gold(long long, long long) {
  ADD_FAILURE() << "no gold is drawn for this kind";
  return 0;
}

TEST(MonsterTable, HoldsTheCampaignKindsButTwentyFourAndTheFiveDragons) {
  std::set<int> kinds;
  // insert reports false for a number already present, so a kind listed twice fails here even
  // though the set would hide it from the count below.
  for (const MonsterKind& k : monster_kinds()) EXPECT_TRUE(kinds.insert(k.kind).second) << k.kind;
  // 53 campaign numbers less kind 24, plus 5 dragons, make 57. Together with the membership checks
  // that follow, the count leaves no room for a row with another number.
  EXPECT_EQ(kinds.size(), 57u);
  for (int k = 1; k <= 53; ++k) EXPECT_EQ(kinds.count(k), k == 24 ? 0u : 1u) << k;
  for (int k = 1001; k <= 1005; ++k) EXPECT_EQ(kinds.count(k), 1u) << k;
  EXPECT_EQ(find_monster_kind(24), nullptr);
  EXPECT_EQ(find_monster_kind(54), nullptr);
  std::set<int> ranged;
  // Dragons shoot as well (kind 1003 has range 360), so they are left out to compare the
  // campaign's ranged kinds alone.
  for (const MonsterKind& k : monster_kinds())
    if (k.ranged() && !is_dragon(k.kind)) ranged.insert(k.kind);
  EXPECT_EQ(ranged, (std::set<int>{3, 4, 16, 17, 19, 25, 28, 30, 31, 33, 43, 44, 46, 47, 50, 52, 53}));
}

TEST(MonsterTable, WalkingSpeedsAreTheOnesTheWaveSchedulesCountOn) {
  struct Group {
    double speed;
    std::set<int> kinds;
  } groups[] = {{0.3, {53}},
                {0.7, {14, 18, 26, 27}},
                {0.8, {8, 9, 10, 23, 25}},
                {1.2, {20, 22, 30, 36, 39}},
                {1.3, {12, 13, 49}},
                {1.5, {1, 7, 38, 48}},
                {1.7, {41, 42}},
                {2, {37, 40}}};
  // A kind found in no group must walk at 1, and kind 24, which has no row, must answer 0. Kind 5,
  // for example, is in no group and so is expected at 1.
  for (int kind = 1; kind <= 53; ++kind) {
    double expected = kind == 24 ? 0 : 1;
    for (const Group& g : groups)
      if (g.kinds.count(kind)) expected = g.speed;
    EXPECT_EQ(monster_speed(kind), expected) << "kind " << kind;
  }
  for (int kind = 1001; kind <= 1005; ++kind) EXPECT_EQ(monster_speed(kind), 0);
}

// A spread of rows, written out as the balance sheet has them: the weakest, the first ranged,
// a fast one, the odd ranged one with a short pause, the largest kinds and the boss.
TEST(MonsterTable, RowsHoldTheirBalanceNumbers) {
  // The columns are kind, hp, speed, damage, pause, exp, gold_min, gold_max, range and shot_speed.
  // Kind 3 thus has 35 hp, pays 18 to 25 gold and shoots over 220 at speed 30; a kind that does
  // not shoot ends in two zeros.
  const MonsterKind rows[] = {
      {1, 100, 1.5, 10, 60, 25, 90, 120, 0, 0},      {2, 40, 1, 3, 60, 8, 18, 25, 0, 0},
      {3, 35, 1, 5, 75, 8, 18, 25, 220, 30},         {7, 250, 1.5, 15, 80, 25, 120, 150, 0, 0},
      {14, 250, 0.7, 12, 80, 16, 100, 130, 0, 0},    {19, 85, 1, 7, 70, 11, 60, 80, 250, 30},
      {23, 160, 0.8, 10, 60, 15, 90, 110, 0, 0},     {25, 150, 0.8, 11, 80, 15, 80, 100, 280, 25},
      {27, 220, 0.7, 13, 80, 20, 120, 150, 0, 0},    {30, 280, 1.2, 15, 90, 25, 150, 180, 350, 40},
      {37, 300, 2, 10, 50, 25, 150, 180, 0, 0},      {44, 280, 1, 12, 65, 25, 150, 180, 320, 30},
      {46, 300, 1, 3, 15, 25, 150, 180, 320, 30},    {47, 330, 1, 12, 70, 25, 150, 180, 400, 30},
      {51, 550, 1, 10, 70, 25, 150, 180, 0, 0},      {53, 1000, 0.3, 20, 90, 40, 500, 1000, 350, 15},
      {1003, 700, 0, 7, 90, 100, 0, 0, 360, 15},
  };
  for (const MonsterKind& want : rows) {
    SCOPED_TRACE(want.kind);
    const MonsterKind* got = find_monster_kind(want.kind);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->hp, want.hp);
    EXPECT_EQ(got->speed, want.speed);
    EXPECT_EQ(got->damage, want.damage);
    EXPECT_EQ(got->pause, want.pause);
    EXPECT_EQ(got->exp, want.exp);
    EXPECT_EQ(got->gold_min, want.gold_min);
    EXPECT_EQ(got->gold_max, want.gold_max);
    EXPECT_EQ(got->range, want.range);
    EXPECT_EQ(got->shot_speed, want.shot_speed);
  }
}

TEST(MonsterTable, AtLevelZeroEveryNumberIsItsBase) {
  Random random(1);
  const GameState gs = at_level(0);
  for (const MonsterKind& k : monster_kinds()) {
    // Dragons follow dragon_level instead of monlv, and at_level leaves that at 1, so a monster
    // level of 0 does not bring them to their base.
    if (is_dragon(k.kind)) continue;
    const MonsterNumbers n = monster0(k.kind, gs, random);
    EXPECT_EQ(n.monhp, k.hp) << k.kind;
    EXPECT_EQ(n.monhpmax, k.hp) << k.kind;
    EXPECT_EQ(n.monsp, k.speed) << k.kind;
    EXPECT_EQ(n.monat, k.damage) << k.kind;
    EXPECT_EQ(n.monatsp, k.pause) << k.kind;
    EXPECT_EQ(n.monexp, k.exp) << k.kind;
    EXPECT_EQ(n.mondis, k.range) << k.kind;
    EXPECT_EQ(n.monbulsp, k.shot_speed) << k.kind;
  }
  // The loop compares monster0 with the table it reads from and would accept any base values;
  // these literals pin kind 1 to its actual numbers.
  const MonsterNumbers one = monster0(1, gs, random);
  EXPECT_EQ(one.monhp, 100);
  EXPECT_EQ(one.monat, 10);
  EXPECT_EQ(one.monexp, 25);
}

TEST(MonsterTable, CampaignKindsScaleByTheMonsterLevel) {
  // Health is multiplied by 1 + monlv, damage gains monlv / 4 and experience is multiplied by 1 +
  // monlv / 10. Kind 1 at level 10 goes from 100 hp, 10 damage and 25 exp to 100 * 11 = 1100, 10 +
  // 2.5 = 12.5 and 25 * 2 = 50.
  struct Case {
    int kind;
    double monlv;
    double hp, damage, exp, pause, range;
  } cases[] = {{1, 10, 1100, 12.5, 50, 60, 0},      {53, 10, 11000, 22.5, 80, 90, 350},
               {2, 1, 80, 3.25, 8.8, 60, 0},        {46, 4, 1500, 4, 35, 15, 320},
               {30, 330, 280 * 331.0, 15 + 82.5, 25 * 34.0, 90, 350},
               {53, 370, 371000, 112.5, 40 * 38.0, 90, 350}};
  Random random(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The dragon level of 7 must leave no trace in a campaign kind: the expected numbers come from
    // monlv alone.
    const MonsterNumbers n = monster0(c.kind, at_level(c.monlv, 7), random);
    // Scaled values can carry rounding, as in 8 * 1.1 = 8.8, so they are compared with
    // EXPECT_DOUBLE_EQ; the values that do not scale must match exactly.
    EXPECT_DOUBLE_EQ(n.monhp, c.hp);
    EXPECT_DOUBLE_EQ(n.monhpmax, c.hp);
    EXPECT_DOUBLE_EQ(n.monat, c.damage);
    EXPECT_DOUBLE_EQ(n.monexp, c.exp);
    EXPECT_EQ(n.monatsp, c.pause) << "the pause does not scale";
    EXPECT_EQ(n.mondis, c.range) << "the range does not scale";
    EXPECT_EQ(n.atk, 1);
    EXPECT_EQ(n.beam, 0);
    EXPECT_EQ(n.pelloc, 0);
    EXPECT_EQ(n.jj, 0);
  }
}

TEST(MonsterTable, DragonsScaleByTheDragonLevelAndPayNoGold) {
  // Kind 1003 has a base of 700 hp, 7 damage and 100 exp. At dragon level 2 that becomes 7000, 9
  // and 120: ten times the health, one damage more per level and ten exp more per level.
  struct Case {
    int kind;
    double level;
    double hp, damage, exp;
  } cases[] = {{1001, 1, 2500, 6, 110}, {1003, 2, 7000, 9, 120}, {1005, 10, 50000, 20, 200}, {1002, 3, 9000, 9, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // This overload takes the two levels and the draw function directly, so no_gold can show that
    // a dragon's gold is 0 without a draw, not a draw that happened to give 0.
    const MonsterNumbers n = monster0(c.kind, 250, c.level, no_gold);  // monlv plays no part
    EXPECT_DOUBLE_EQ(n.monhp, c.hp);
    EXPECT_DOUBLE_EQ(n.monhpmax, c.hp);
    EXPECT_DOUBLE_EQ(n.monat, c.damage);
    EXPECT_DOUBLE_EQ(n.monexp, c.exp);
    EXPECT_EQ(n.monatsp, 90);
    EXPECT_EQ(n.monsp, 0);
    EXPECT_EQ(n.mongold, 0);
    EXPECT_EQ(n.mondis, 360);
    EXPECT_EQ(n.monbulsp, 15);
  }
}

TEST(MonsterTable, KindTwentyFourHasNoNumbers) {
  // find_monster_kind gives null for 24, so monster0 has to cope with a missing row: the numbers
  // checked stay 0, no gold is drawn, and atk still starts at 1 as for other kinds.
  const MonsterNumbers n = monster0(24, 10, 1, no_gold);
  EXPECT_EQ(n.monhp, 0);
  EXPECT_EQ(n.monat, 0);
  EXPECT_EQ(n.monsp, 0);
  EXPECT_EQ(n.mongold, 0);
  EXPECT_EQ(n.atk, 1);
}

TEST(MonsterTable, GoldIsAWholeNumberFromTheKindsRangeDrawnAnewEachTime) {
  Random random(12345);
  const GameState gs = at_level(5);
  for (const MonsterKind& k : monster_kinds()) {
    if (is_dragon(k.kind)) continue;
    std::set<double> seen;
    // The draws must be many enough to hit both ends of a wide range. Kind 53 pays 500 to 1000,
    // which is 501 values; with even odds, 3000 draws miss a given one about once in 400 runs. The
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 3000; ++i) {
      const double gold = monster0(k.kind, gs, random).mongold;
      ASSERT_GE(gold, k.gold_min) << k.kind;
      ASSERT_LE(gold, k.gold_max) << k.kind;
      seen.insert(gold);
    }
    EXPECT_EQ(seen.count(k.gold_min), 1u) << "kind " << k.kind << " can pay its lowest gold";
    EXPECT_EQ(seen.count(k.gold_max), 1u) << "kind " << k.kind << " can pay its highest gold";
  }
  // Two monsters of one kind made in the same frame draw their own gold.
  std::set<double> pairs_differ;
  // If both monsters of a pair shared one draw, each difference would be 0 and the set would hold
  // a single value. Which of the two calls runs first does not matter, since that changes only the
  // sign.
  for (int i = 0; i < 20; ++i)
    pairs_differ.insert(monster0(53, gs, random).mongold - monster0(53, gs, random).mongold);
  EXPECT_GT(pairs_differ.size(), 1u);
}

TEST(MonsterTable, TheSameSeedGivesTheSameGold) {
  // The calls on the two generators alternate below, so gold taken from a source shared between
  // them would make the lists drift apart.
  Random a(99), b(99);
  const GameState gs = at_level(0);
  std::vector<double> first, second;
  for (int i = 0; i < 50; ++i) {
    first.push_back(monster0(1, gs, a).mongold);
    second.push_back(monster0(1, gs, b).mongold);
  }
  EXPECT_EQ(first, second);
}

TEST(MonsterTable, EachKindHasItsOwnPicturesButTwentyFourBorrowsTwentyThrees) {
  // The set spans all kinds and all four animations, so a name fails whether two kinds share it or
  // one kind uses it twice. Kind 24 is skipped because its names repeat those of kind 23.
  std::set<std::string> names;
  for (int kind = 1; kind <= 53; ++kind) {
    if (kind == 24) continue;
    const MonsterAnimations a = monster1(kind);
    for (const std::string& n : {a.idle, a.walk, a.attack, a.hurt}) EXPECT_TRUE(names.insert(n).second) << n;
  }
  const MonsterAnimations a23 = monster1(23), a24 = monster1(24);
  EXPECT_EQ(a24.idle, a23.idle);
  EXPECT_EQ(a24.walk, a23.walk);
  EXPECT_EQ(a24.attack, a23.attack);
  EXPECT_EQ(a24.hurt, a23.hurt);
  // A dragon stands still, so idle and walk may share a name. Its attack picture must not be one
  // the campaign kinds use.
  const MonsterAnimations dragon = monster1(1004);
  EXPECT_EQ(dragon.idle, dragon.walk);
  EXPECT_NE(dragon.attack, dragon.hurt);
  EXPECT_EQ(names.count(dragon.attack), 0u);
}

TEST(MonsterTable, WaveSlotsSwapTheFirstTwoKinds) {
  const auto& slots = monster_list();
  // Slot 1 holds kind 2 and slot 2 holds kind 1, with name and speed following the kind: slot 1 is
  // Mon2 at speed 1. Slot 24 exists despite the missing row and has speed 0.
  struct Case {
    int slot;
    const char* name;
    double speed;
  } cases[] = {{1, "Mon2", 1}, {2, "Mon1", 1.5}, {37, "Mon37", 2}, {24, "Mon24", 0}, {45, "Mon45", 1}, {53, "Mon53", 0.3}};
  for (const Case& c : cases) {
    EXPECT_EQ(slots[static_cast<std::size_t>(c.slot)].name, c.name);
    EXPECT_EQ(slots[static_cast<std::size_t>(c.slot)].speed, c.speed) << c.slot;
  }
  // From slot 3 on, slot and kind number agree, so code that indexes by kind goes wrong only for
  // the first two.
  for (int n = 3; n <= 53; ++n) {
    EXPECT_EQ(slots[static_cast<std::size_t>(n)].kind, n);
    EXPECT_EQ(slots[static_cast<std::size_t>(n)].speed, monster_speed(n));
  }
  EXPECT_EQ(slots[1].kind, 2);
  EXPECT_EQ(slots[2].kind, 1);
}

}  // namespace
}  // namespace vm
