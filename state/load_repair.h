// What the loaders do after reading the save files: bring values that the game uses as
// indices, counts, periods or divisors into the ranges play can reach (an edited or damaged
// file must not crash the game), and set the boost effects again whose countdowns were
// saved. Every range holds every value a legitimate save can have, so such a save loads
// unchanged.
#pragma once

#include "state/game_state.h"

namespace vm {

// Longest period accepted, in frames: far above any period play produces, and well inside
// the entity timers' int.
inline constexpr double kLongestPeriod = 1'000'000;

void repair_loaded_state(GameState& gs);

}  // namespace vm
