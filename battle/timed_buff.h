// TimedBuff: an effect of limited time, kept as three fields of the game state: the effect
// value, its countdown in frames and its full duration. A purchase or a grant sets the value
// and refills the countdown; each battle frame takes one frame off a running countdown, and
// the first frame that finds it at 0 clears the value, so the effect lasts through the frame
// on which its countdown reaches 0. The seven shop buffs tick in the battle's buff ticker.
#pragma once

#include <span>

#include "state/game_state.h"

namespace vm {

struct TimedBuff {
  double GameState::*value;
  double GameState::*time;
  double GameState::*time_max;

  // One battle frame of the buff.
  void tick(GameState& gs) const;
  bool running(const GameState& gs) const { return gs.*time > 0; }
  // The share of the full duration still to run, 0 to 1.
  double share_left(const GameState& gs) const;
};

// The buff ticker's seven rows in order: the elixirs of Wrath (hero shots), Sorcery (traps),
// Ruin (Quessa) and Iron (Pelloc), then the boosts Smite (Zek drops), Clairvoyance (double
// experience) and Clarity (double gold).
std::span<const TimedBuff> shop_buffs();
inline constexpr int kElixirRows = 4;

}  // namespace vm
