// Painters of the battle fields: one look per stage-select page (five chapters each; the
// final stage takes the last page's), and the hunt's own.
#include "battle/battle_field_pictures.h"

#include <array>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {
namespace {

struct FieldLook {
  const char* name;
  Color grass_top, grass_bottom;  // the ground beside the path
  Color path_top, path_bottom;
  std::array<const char*, 3> props;  // scattered along the sides
};

// One look per stage-select page (five chapters each), the final stage with the last, and
// the hunt's own.
constexpr std::array<FieldLook, 9> kLooks = {{
    {"battle_field_hunt", {70, 30, 26, 255}, {34, 14, 14, 255}, {120, 70, 50, 255}, {80, 40, 30, 255}, {"🌋", "🔥", "🪨"}},
    {"battle_field_1", {96, 160, 70, 255}, {46, 104, 46, 255}, {176, 146, 98, 255}, {134, 106, 68, 255}, {"🌳", "🌼", "🪨"}},
    {"battle_field_2", {60, 120, 60, 255}, {24, 70, 36, 255}, {140, 116, 80, 255}, {100, 80, 54, 255}, {"🌲", "🍄", "🌿"}},
    {"battle_field_3", {214, 184, 120, 255}, {170, 130, 76, 255}, {226, 204, 150, 255}, {196, 164, 110, 255}, {"🌵", "🪨", "🦴"}},
    {"battle_field_4", {214, 228, 238, 255}, {150, 176, 196, 255}, {236, 240, 246, 255}, {190, 204, 220, 255}, {"🌲", "⛄", "🪨"}},
    {"battle_field_5", {66, 70, 86, 255}, {30, 32, 44, 255}, {110, 104, 110, 255}, {70, 66, 74, 255}, {"🪨", "💎", "🕯️"}},
    {"battle_field_6", {80, 90, 60, 255}, {40, 48, 30, 255}, {110, 104, 80, 255}, {74, 70, 52, 255}, {"🌾", "🪦", "🌿"}},
    {"battle_field_7", {100, 40, 30, 255}, {50, 16, 14, 255}, {130, 80, 60, 255}, {90, 50, 40, 255}, {"🔥", "🪨", "🌋"}},
    {"battle_field_8", {40, 26, 60, 255}, {16, 8, 30, 255}, {90, 70, 110, 255}, {56, 40, 76, 255}, {"🔮", "🪨", "✨"}},
}};

const FieldLook& look_of(int chapter) {
  if (chapter <= 0) return kLooks[0];
  int page = chapter >= 36 ? 8 : (chapter + 4) / 5;
  return kLooks[static_cast<std::size_t>(page)];
}

}  // namespace

const char* battle_field_picture(int chapter) { return look_of(chapter).name; }

void add_battle_field_pictures(PictureBook& book) {
  for (const FieldLook& look : kLooks) {
    PictureDef p;
    p.name = look.name;
    p.width = 720;
    p.height = 1280;
    p.box = {0, 0, 720, 1280};
    p.paint = [&look](Draw& d, int) {
      d.gradient_rect({0, 0, 720, 1280}, look.grass_top, look.grass_bottom);
      // The path from the top of the field down to the nexus behind the hero: as wide as
      // the places monsters enter at (80 to 640), with a worn edge.
      d.gradient_rect({44, 0, 676, 1280}, look.path_top, look.path_bottom);
      const Color edge_top = paint::shade(look.path_top, 0.8), edge_bottom = paint::shade(look.path_bottom, 0.8);
      d.gradient_rect({36, 0, 48, 1280}, edge_top, edge_bottom, 0.8);
      d.gradient_rect({672, 0, 684, 1280}, edge_top, edge_bottom, 0.8);
      for (int i = 0; i < 70; ++i)  // pebbles and ruts on the path
        d.circle(70 + (i * 173) % 580, (i * 331) % 1280, 2 + i % 3, paint::shade(look.path_bottom, 0.7), 0.5);
      for (int i = 0; i < 12; ++i)
        d.ellipse(100 + (i * 211) % 520, 60 + (i * 467) % 1200, 40 + (i % 3) * 16, 10, paint::shade(look.path_top, 1.12), 0.35);
      for (int i = 0; i < 24; ++i) {  // the verge: props along both sides
        const double y = 40 + i * 104 + (i % 3) * 18;
        const double x = (i % 2 == 0) ? 18 : 702;
        d.glyph(look.props[static_cast<std::size_t>(i % 3)], x, y, 32 + (i % 4) * 6, 0, kWhite, 0.9);
      }
    };
    book.add(std::move(p));
  }
}

}  // namespace vm
