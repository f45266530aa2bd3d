// The sound book's game entries, gathered from the effects, voices and music parts.
#include "game/sound_catalogue.h"

#include "game/sound_catalogue_parts.h"
#include "platform/sound_book.h"

namespace vm {

void add_game_sounds(SoundBook& book) {
  add_effect_sounds(book);
  add_voice_sounds(book);
  add_music_sounds(book);
}

std::optional<synth::Tune> looping_tune(std::string_view name) { return music_part_tune(name); }

}  // namespace vm
