// The battlefield's monster pictures: every monster kind's four poses, the dragons', the
// final boss's portrait, the monster shots, the floating figures' icons, the coin burst and
// the fire, the shared shadow and the touch-area square the body line is made of.
//
// Outline boxes and origins are game balance (contacts with the body line and the damage
// sources, the ranged kinds' range): they are fixed here once, documented in
// docs/pictures.md and held by the tests. Every monster frame is a square of its size class,
// origin in the middle, outline box from 20 % to 80 % across and 16 % to 90 % down, so a
// monster spawned on the spawn line (y 150, x 80 to 640) stands wholly on the screen with its
// health bar, and a dragon spawned at (360, 0) reaches into it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vm {

class PictureBook;

enum class MonsterSize {
  Small,    // the weakest kinds
  Normal,
  Strong,   // the kinds that head chapters 1 to 10
  Chapter,  // the kinds that head a chapter from chapter 11 on
  Boss,     // the final boss
  Dragon,   // drawn at 1.5 (the Elder at 2) by the kind's scale
};

// Frame side in pixels of a size class.
int monster_frame_size(MonsterSize size);
// The outline box of a frame of side s.
Rect monster_box(double s);

// A drawn accessory that gives a kind a silhouette of its own.
enum class MonsterGear {
  None,
  Club,     // a studded club held at its side
  Ripples,  // it wades: rings of water round its feet
  Wings,    // crow's wings spread behind it
};

// How one monster kind looks: its creature glyph, its plate (a disc behind the body, the
// kind's colour key), a tint and a mark glyph that tell apart kinds of one family, its size
// class, whether it faces the other way and what it carries. The chapter bosses (the strong
// kinds of chapters 1 to 10 and the chapter kinds of 11 to 35) wear a rank ring and medal,
// silver and gold.
struct MonsterAppearance {
  int kind;
  std::string_view glyph;
  std::optional<Color> plate;
  Color tint;
  std::string_view mark;
  MonsterSize size;
  bool mirror = false;
  MonsterGear gear = MonsterGear::None;
};

enum class MonsterRank { None, Silver, Gold, Crown };
// The mark of rank a size class wears: silver for the early chapters' bosses, gold for the
// later ones', the crown for the final boss.
MonsterRank monster_rank(MonsterSize size);

// The look of a kind (kind 24 borrows kind 23's pictures and has none); nullptr otherwise.
const MonsterAppearance* monster_appearance(int kind);

void add_monster_pictures(PictureBook& book);

}  // namespace vm
