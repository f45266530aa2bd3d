// The timed-buff countdown and the shop's seven rows.
#include "battle/timed_buff.h"

#include <algorithm>
#include <array>

namespace vm {

// A countdown of 2 falls to 1, then 0, with the value still set; the third call clears it. A value
// set without a countdown is wiped by the next tick.
void TimedBuff::tick(GameState& gs) const {
  if (gs.*time > 0) {
    gs.*time -= 1;
  } else {
    gs.*value = 0;
    gs.*time = 0;
  }
}

double TimedBuff::share_left(const GameState& gs) const {
  const double full = gs.*time_max;
  // Without a full duration there is nothing to divide by, so a running buff counts as whole and a
  // stopped one as empty.
  if (!(full > 0)) return gs.*time > 0 ? 1.0 : 0.0;
  return std::clamp(gs.*time / full, 0.0, 1.0);
}

std::span<const TimedBuff> shop_buffs() {
  // Static because the returned span points into it; kElixirRows relies on the elixirs being
  // first.
  static constexpr std::array<TimedBuff, 7> kRows{{
      {&GameState::item_pos0, &GameState::item_pos0_time, &GameState::item_pos0_time_max},
      {&GameState::item_pos1, &GameState::item_pos1_time, &GameState::item_pos1_time_max},
      {&GameState::item_pos2, &GameState::item_pos2_time, &GameState::item_pos2_time_max},
      {&GameState::item_pos3, &GameState::item_pos3_time, &GameState::item_pos3_time_max},
      {&GameState::zek_per_item, &GameState::item_zek_time, &GameState::item_zek_time_max},
      {&GameState::exp_item, &GameState::item_exp_time, &GameState::item_exp_time_max},
      {&GameState::gold_item, &GameState::item_gold_time, &GameState::item_gold_time_max},
  }};
  return kRows;
}

}  // namespace vm
