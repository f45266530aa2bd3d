// Voice lines on the hero's side of the battle: one line of a set, picked at random with
// equal chances from the game's one random source. The sets themselves are the sound
// catalogue's (game/sounds.h): the hero's by his worn skin, the allies' the same for every
// skin.
#pragma once

#include <span>
#include <string_view>

#include "game/sounds.h"

namespace vm {

class World;

// Plays one line of `lines` and answers it ("" for an empty set, which plays nothing).
std::string_view play_one_line(World& world, std::span<const std::string_view> lines);
// Plays one of the hero's lines for the situation, in the set of the worn skin.
std::string_view play_hero_voice(World& world, snd::HeroVoice situation);

}  // namespace vm
