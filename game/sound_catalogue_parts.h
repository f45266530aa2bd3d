// The three parts of the sound catalogue, one file each: effects, voices, and looping tunes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/synth.h"

namespace vm {

class SoundBook;

void add_effect_sounds(SoundBook& book);
void add_voice_sounds(SoundBook& book);
void add_music_sounds(SoundBook& book);
std::optional<synth::Tune> music_part_tune(std::string_view name);

}  // namespace vm
