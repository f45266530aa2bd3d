// The dragon hunt's rules as plain functions on the game state: which dragon a number names
// (saved numbers are never trusted as indices), the five dragon buffs and their countdown, the
// grant of a kill (count, level, buffs, the turn of five) and the pay by hero level. The hunt
// controller (StageDragon), the entry button (DragonEnter) and the buff ticker (DragonBuff)
// call them.
#pragma once

#include <span>

#include "platform/random.h"
#include "state/game_state.h"

namespace vm::waves {

inline constexpr int kDragonCount = 5;     // Fire, Air, Water, Earth, Elder
inline constexpr int kHuntWindow = 1800;   // frames within which the dragon must be killed

// A dragon number (0 to 4) from a game-state value: a fraction is cut, anything below 0, not
// finite or not a number gives 0, anything above 4 gives 4.
int dragon_number(double value);
// The entity kind of dragon `number` (0 to 4): 1001 to 1005.
inline int dragon_monster_kind(int number) { return 1001 + number; }
const char* dragon_name(int number);  // "Fire Dragon" ...

struct DragonBuffField {
  double GameState::*value;
  double GameState::*time;
  double GameState::*time_max;
  double granted;   // the value a kill of its dragon sets
  int dim_frame;    // its mark's frames in the buff-mark picture
  int bright_frame;
};
// The five buffs in their fixed order: red, cloud, ocean, moun, elder.
std::span<const DragonBuffField> dragon_buffs();

// Whether any of the five buff values is on (the entry test reads the values, not the
// countdowns).
bool dragon_buff_running(const GameState& gs);

// One battle frame of the buff countdown: each countdown above 0 drops by 1; one found at 0
// (or below) clears its value.
void tick_dragon_buffs(GameState& gs);

// How far a kill raises `dragon_level`: 1, and 1 more for each of hero level > 10, > 20,
// > 30, > 40, > 50.
int dragon_level_rise(double kb_lv);

// The grant of a killed hunt's dragon (`dragon_kind`): the count, the kills and the level
// rise, the dragon's buffs with full countdowns (the Elder all five), and the turn wrapping
// from 5 to 0.
void grant_dragon_kill(GameState& gs);

struct HuntPay {
  int gold = 0;
  int zek = 0;
};
// The pay of a won hunt by hero level, gold drawn first: below 10 1000-2000 gold and 1-3
// Zek, 10 to 19 5000-10000 and 3-5, 20 and above 10000-20000 and 3-8.
HuntPay draw_hunt_pay(double kb_lv, Random& random);
// Adds the pay to the balances and totals and shows it through the reward line's fields.
void apply_hunt_pay(GameState& gs, const HuntPay& pay);

}  // namespace vm::waves
