// KillReward: what a monster's kill pays, once, on the hit that first brings its health to 0
// or less, whatever the source: the dying look, the kill smoke, gold and experience with
// their boosts and dragon buffs, at most one hero level-up (one level point), the running
// totals, the coin burst and gold figure, and the removal 15 frames later, whose removal
// handler then rolls the drops. For those 15 frames the monster stays on the field, keeps
// moving, striking and shooting, and absorbs hits that pay nothing.
#pragma once

#include <optional>

#include "platform/color.h"

namespace vm {

class Monster;

struct KillReward {
  // `smoke`: the source's kill-smoke colour; none for the second ally's blast.
  static void pay(Monster& m, const std::optional<Color>& smoke);
};

}  // namespace vm
