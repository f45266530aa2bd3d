// The game's sound book: an entry for every name of game/sounds.h, each synthesised in code
// (effects, made-up voices, and looping tunes of our own).
#pragma once

#include <optional>
#include <string_view>

#include "platform/synth.h"

namespace vm {

class SoundBook;

// Adds every sound and tune of the game to `book`. A book keeps the first entry of a name,
// so a second call changes nothing.
void add_game_sounds(SoundBook& book);

// The tune behind a looping entry (the music and the slowing field's sound); nothing for a
// sound that plays once.
std::optional<synth::Tune> looping_tune(std::string_view name);

}  // namespace vm
