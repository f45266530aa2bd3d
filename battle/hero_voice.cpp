// Picking and playing a voice line (see hero_voice.h).
#include "battle/hero_voice.h"

#include "state/game_access.h"

namespace vm {

std::string_view play_one_line(World& world, std::span<const std::string_view> lines) {
  // Leaving here keeps an empty set from using up a random draw or starting a sound.
  if (lines.empty()) return {};
  std::string_view line = random(world).choose(lines);
  play_sound(world, line);
  return line;
}

std::string_view play_hero_voice(World& world, snd::HeroVoice situation) {
  // Read at each call, so a changed skin applies from the next line.
  int skin = static_cast<int>(game_state(world).kbn_skin);
  return play_one_line(world, snd::hero_voice(skin, situation));
}

}  // namespace vm
