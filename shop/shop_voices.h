// The voice lines the shop plays, picked with the game's one random source among the lines
// the sound catalogue (game/sounds.h) gives each situation: a wearer's line when a skin is
// worn or bought, the hero's victory line when a gift box closes, and the cap raises' lines.
#pragma once

#include <string_view>

namespace vm {

class Random;

namespace shop {

enum class Wearer { Hero, Quessa, Pelloc };

// A line of skin `skin`'s wearer (the hero's by the skin's voice set).
std::string_view skin_voice(Wearer who, int skin, Random& random);
// A victory line of the worn hero skin.
std::string_view hero_victory_voice(int skin, Random& random);
// A cap raise's line: the hero's, Quessa's or Pelloc's.
std::string_view cap_voice(Wearer who, Random& random);

}  // namespace shop
}  // namespace vm
