// How the front end pictures a monster kind when the battle's own monster pictures are not
// in the book: one glyph and one plate colour per kind (kind 24, which never walks, looks like
// kind 23), and the kind each chapter brings onto the field. The chapter covers and the quit
// dialog draw from it, so a kind looks the same on both.
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vm {

class Draw;

struct MonsterLook {
  std::string_view glyph;
  Color plate;
};

inline constexpr int kFinalBossKind = 53;

// The look of kind 1 to 53; other numbers answer kind 1's.
const MonsterLook& monster_look(int kind);

// The kind a chapter brings in (1 to 35), and the final boss for 36; 0 for other numbers.
int chapter_monster(int chapter);

// A monster standing on the bottom of `box`, as large as the box lets it be: its idle picture
// from the game's book when the book has one, else its glyph on a plate of its colour.
// `rank` adds a crown (bosses).
void draw_monster(Draw& d, int kind, const Rect& box, bool rank = false);

}  // namespace vm
