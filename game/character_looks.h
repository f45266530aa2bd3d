// How Kobbin, Quessa and Pelloc look in each of their skins: the one table that every picture
// of them paints from (the battle's figures, shots and traps, the home screen's portraits and
// skin pictures, the story pages and the title, the result faces, the shop's tiles and
// buttons), so that a player knows a character and a skin wherever it is shown.
#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"

namespace vm {

enum class Character { Kobbin, Quessa, Pelloc };

// What the hero's shot is in a skin; an ally's shot (arrow, bomb) keeps its form and takes
// the skin's shot colour.
enum class ShotForm { Pellet, Star, Flame, Bat, Spark };

struct CharacterLook {
  std::string_view name;   // the skin's name in the shop; skin 0 is "Classic"
  std::string_view glyph;  // the wearer's figure
  Color plate;             // the disc behind the figure
  std::string_view mark;   // a small glyph at the figure's top right, or none
  Color tint = kWhite;     // tells apart skins that share a figure
  Color shot = kWhite;     // the battle's shots, weapon and trap in this skin
  ShotForm shot_form = ShotForm::Pellet;
};

// Every skin of a character, skin 0 first: 10 for Kobbin, 9 for Quessa, 6 for Pelloc.
std::span<const CharacterLook> character_looks(Character who);
// Skin `skin` of a character; a skin out of the set reads as its nearest end.
const CharacterLook& character_look(Character who, int skin);

}  // namespace vm
