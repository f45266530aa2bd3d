// What each damage source deals to a monster, from the game state of the moment. The hits
// and the floating figures that show them use the same formulas, so a figure always shows
// what a hit of its source deals now (an elixir running out changes both at once).
#pragma once

#include "state/game_state.h"

namespace vm::hit_damage {

// The level the skills scale by: the monster level in stages, the dragon level in a hunt.
double skill_level(const GameState& gs);

double hero_shot(const GameState& gs, bool critical);  // KbBullet1
double quessa_shot(const GameState& gs);               // Chmp1QuessaBullet
double quessa_splinter(const GameState& gs);           // Chmp1QuessaBullet1
double pelloc_blast(const GameState& gs);              // Chmp2PellocR
double tower_shot(const GameState& gs);                // TowerBullet
double trap(const GameState& gs);                      // Mushroom
double spore(const GameState& gs);                     // MushroomAdd
double beam(const GameState& gs);                      // Beam1
double storm(const GameState& gs);                     // Storm
double quorl_burst(const GameState& gs);               // QuorlAtk

}  // namespace vm::hit_damage
