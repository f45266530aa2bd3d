// The voice lines the shop plays: a wearer's line when a skin is worn or bought, the hero's
// victory line when a gift box closes, and the cap raises' voices. Lines are picked with the
// game's one random source, equally likely.
#pragma once

#include <string>

namespace vm {

class Random;

namespace shop {

enum class Wearer { Hero, Quessa, Pelloc };

// A line of skin `skin`'s wearer: the hero's common lines for every hero skin but 4 and 8,
// which have their own; one of three Quessa lines; one of Pelloc's seven throw lines.
std::string skin_voice(Wearer who, int skin, Random& random);
// A victory line of the worn hero skin: three classic lines, three of skin 4, five of skin 8.
std::string hero_victory_voice(int skin, Random& random);
// The cap raises: one of the hero's six voices, Quessa's four, Pelloc's seven.
std::string cap_voice(Wearer who, Random& random);

}  // namespace shop
}  // namespace vm
