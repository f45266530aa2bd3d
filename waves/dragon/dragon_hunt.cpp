// The dragon hunt's rules.
#include "waves/dragon/dragon_hunt.h"

#include <array>
#include <cmath>

namespace vm::waves {
namespace {

using G = GameState;

// The row order is the dragon number: grant_dragon_kill indexes this table with it, so a moved row
// would hand a kill the wrong buff. The last two columns are the dim and then the bright frame, so
// dragon 2 has 5 and 4.
constexpr std::array<DragonBuffField, kDragonCount> kBuffs = {{
    {&G::dragon_red, &G::dragon_red_time, &G::dragon_red_time_max, 0.25, 1, 0},
    {&G::dragon_cloud, &G::dragon_cloud_time, &G::dragon_cloud_time_max, 0.25, 3, 2},
    {&G::dragon_ocean, &G::dragon_ocean_time, &G::dragon_ocean_time_max, 1, 5, 4},
    {&G::dragon_moun, &G::dragon_moun_time, &G::dragon_moun_time_max, 1, 7, 6},
    {&G::dragon_elder, &G::dragon_elder_time, &G::dragon_elder_time_max, 1, 9, 8},
}};

constexpr int kElder = 4;

void grant_buff(GameState& gs, const DragonBuffField& b) {
  gs.*b.value = b.granted;
  gs.*b.time = gs.*b.time_max;
}

}  // namespace

int dragon_number(double value) {
  if (!(value >= 0)) return 0;  // below 0, and not a number
  // The clamp comes before the cast because converting an infinite or huge double to int is
  // undefined; 3.9 passes both tests and gives 3.
  if (value >= kDragonCount - 1) return kDragonCount - 1;
  return static_cast<int>(value);
}

const char* dragon_name(int number) {
  static constexpr const char* kNames[] = {"Fire Dragon", "Air Dragon", "Water Dragon", "Earth Dragon",
                                           "Elder Dragon"};
  return kNames[dragon_number(number)];
}

std::span<const DragonBuffField> dragon_buffs() { return kBuffs; }

bool dragon_buff_running(const GameState& gs) {
  for (const DragonBuffField& b : kBuffs)
    if (gs.*b.value != 0) return true;
  return false;
}

void tick_dragon_buffs(GameState& gs) {
  for (const DragonBuffField& b : kBuffs) {
    // A countdown at 1 drops to 0 here with its value still on; the next call finds 0 and clears
    // the value.
    if (gs.*b.time > 0) {
      gs.*b.time -= 1;
    } else {
      gs.*b.value = 0;
      gs.*b.time = 0;
    }
  }
}

// The comparisons are strict: level 10 gives 1, level 11 gives 2 and level 51 gives 6.
int dragon_level_rise(double kb_lv) {
  int rise = 1;
  for (double step : {10.0, 20.0, 30.0, 40.0, 50.0})
    if (kb_lv > step) ++rise;
  return rise;
}

void grant_dragon_kill(GameState& gs) {
  const int kind = dragon_number(gs.dragon_kind);
  // Clamping before the increment bounds a bad saved count: 9 becomes 4, then 5, and the wrap
  // below makes it 0.
  gs.dragon_count = dragon_number(gs.dragon_count) + 1;
  gs.dragon_kill += 1;
  gs.dragon_level += dragon_level_rise(gs.kb_lv);
  if (kind == kElder) {
    for (const DragonBuffField& b : kBuffs) grant_buff(gs, b);
  } else {
    grant_buff(gs, kBuffs[static_cast<std::size_t>(kind)]);
  }
  if (gs.dragon_count >= kDragonCount) gs.dragon_count = 0;
}

HuntPay draw_hunt_pay(double kb_lv, Random& random) {
  long long g_lo = 1000, g_hi = 2000, z_lo = 1, z_hi = 3;
  if (kb_lv >= 20) {
    g_lo = 10000, g_hi = 20000, z_lo = 3, z_hi = 8;
  } else if (kb_lv >= 10) {
    g_lo = 5000, g_hi = 10000, z_lo = 3, z_hi = 5;
  }
  HuntPay pay;
  // Separate statements fix the order of the two draws, which both advance the same random
  // sequence.
  pay.gold = static_cast<int>(random.integer(g_lo, g_hi));
  pay.zek = static_cast<int>(random.integer(z_lo, z_hi));
  return pay;
}

void apply_hunt_pay(GameState& gs, const HuntPay& pay) {
  gs.zek += pay.zek;
  gs.gold += pay.gold;
  gs.zek_draw = pay.zek;
  gs.gold_draw = pay.gold;
  gs.tot_zek += pay.zek;
  gs.tot_gold += pay.gold;
}

}  // namespace vm::waves
