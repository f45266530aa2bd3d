// The dragon buffs' countdown. Their marks are the hunt's pictures and are drawn with them.
#include "waves/dragon/dragon_buff.h"

#include <array>

#include "battle/timed_buff.h"
#include "state/game_access.h"

namespace vm::waves {

namespace {

constexpr std::array<TimedBuff, 5> kDragonBuffs{{
    {&GameState::dragon_red, &GameState::dragon_red_time, &GameState::dragon_red_time_max},
    {&GameState::dragon_cloud, &GameState::dragon_cloud_time, &GameState::dragon_cloud_time_max},
    {&GameState::dragon_ocean, &GameState::dragon_ocean_time, &GameState::dragon_ocean_time_max},
    {&GameState::dragon_moun, &GameState::dragon_moun_time, &GameState::dragon_moun_time_max},
    {&GameState::dragon_elder, &GameState::dragon_elder_time, &GameState::dragon_elder_time_max},
}};

}  // namespace

void DragonBuff::on_update() {
  GameState& gs = game_state(*this);
  for (const TimedBuff& b : kDragonBuffs) b.tick(gs);
}

void DragonBuff::on_draw(Draw&) {}

}  // namespace vm::waves
