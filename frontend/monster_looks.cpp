// The look table and the figure painter of the front end's monster pictures.
#include "frontend/monster_looks.h"

#include <algorithm>
#include <array>

#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "state/monster_table.h"

namespace vm {

namespace {

// Index = kind; entry 0 unused. Glyphs go without variation selectors: the emoji face draws
// the bare code point in colour.
constexpr std::array<MonsterLook, 54> kLooks = {{
    {"", {0, 0, 0, 255}},
    {"🐛", {110, 190, 70, 255}},   // 1
    {"🐀", {150, 130, 110, 255}},  // 2
    {"🦇", {120, 80, 160, 255}},   // 3
    {"🐍", {150, 190, 60, 255}},   // 4
    {"🕷", {90, 70, 110, 255}},    // 5
    {"🐺", {100, 120, 140, 255}},  // 6
    {"🐗", {150, 100, 60, 255}},   // 7
    {"🦂", {220, 130, 50, 255}},   // 8
    {"🐊", {60, 140, 80, 255}},    // 9
    {"🦎", {150, 210, 70, 255}},   // 10
    {"🐻", {140, 90, 50, 255}},    // 11
    {"🦅", {190, 150, 100, 255}},  // 12
    {"🦏", {130, 130, 140, 255}},  // 13
    {"🐝", {240, 200, 50, 255}},   // 14
    {"👺", {210, 60, 60, 255}},    // 15
    {"💀", {220, 210, 190, 255}},  // 16
    {"🧟", {110, 150, 110, 255}},  // 17
    {"👻", {170, 200, 240, 255}},  // 18
    {"🧌", {130, 140, 70, 255}},   // 19
    {"🦖", {80, 170, 90, 255}},    // 20
    {"🐙", {230, 110, 160, 255}},  // 21
    {"🦈", {80, 130, 200, 255}},   // 22
    {"🦀", {230, 90, 60, 255}},    // 23
    {"🦀", {230, 90, 60, 255}},    // 24 never walks; shows 23
    {"🐸", {90, 190, 90, 255}},    // 25
    {"🦑", {240, 130, 110, 255}},  // 26
    {"🐡", {230, 200, 90, 255}},   // 27
    {"🦍", {90, 90, 100, 255}},    // 28
    {"🐯", {240, 150, 50, 255}},   // 29
    {"🦁", {220, 170, 60, 255}},   // 30
    {"🐘", {120, 140, 170, 255}},  // 31
    {"🦬", {130, 90, 60, 255}},    // 32
    {"🐲", {70, 180, 110, 255}},   // 33
    {"🦉", {160, 120, 80, 255}},   // 34
    {"🐉", {40, 170, 120, 255}},   // 35
    {"🧛", {180, 40, 60, 255}},    // 36
    {"🧞", {80, 120, 230, 255}},   // 37
    {"🧜", {60, 180, 180, 255}},   // 38
    {"🦹", {140, 70, 180, 255}},   // 39
    {"🤖", {150, 170, 190, 255}},  // 40
    {"👽", {140, 220, 100, 255}},  // 41
    {"👾", {160, 90, 220, 255}},   // 42
    {"🎃", {240, 140, 40, 255}},   // 43
    {"⛄", {170, 220, 250, 255}},   // 44
    {"🦠", {100, 200, 130, 255}},  // 45
    {"🪼", {200, 130, 230, 255}},  // 46
    {"🦣", {150, 110, 80, 255}},   // 47
    {"🐆", {230, 180, 80, 255}},   // 48
    {"🐢", {80, 160, 100, 255}},   // 49
    {"🦞", {210, 60, 50, 255}},    // 50
    {"🪲", {60, 130, 130, 255}},   // 51
    {"👹", {200, 50, 50, 255}},    // 52
    {"😈", {235, 110, 40, 255}},   // 53 the final boss
}};

}  // namespace

// A kind outside 1 to 53 becomes 1 before the lookup, so the index stays inside the 54 entries and
// the blank entry 0 is never handed out. The reference points into the constant table and stays
// valid for the whole run.
const MonsterLook& monster_look(int kind) {
  if (kind < 1 || kind > kFinalBossKind) kind = 1;
  return kLooks[static_cast<std::size_t>(kind)];
}

// Chapters 1 to 5 are listed one by one because their kinds follow no formula; the two later runs
// are plain offsets, so chapter 6 gives 9, 10 gives 13, 11 gives 28 and 35 gives 52. Kinds 2 to 4
// and 14 to 27 are never answered.
int chapter_monster(int chapter) {
  if (chapter == 1) return 1;
  if (chapter == 2) return 7;
  if (chapter == 3) return 5;
  if (chapter == 4) return 6;
  if (chapter == 5) return 8;
  if (chapter >= 6 && chapter <= 10) return chapter + 3;    // kinds 9 to 13
  if (chapter >= 11 && chapter <= 35) return chapter + 17;  // kinds 28 to 52
  if (chapter == 36) return kFinalBossKind;
  // 0 is no kind: a caller has to test for it, since monster_look would quietly turn it into kind
  // 1.
  return 0;
}

// The size test guards the divisions below: an idle picture without width or height falls through
// to the glyph.
void draw_monster(Draw& d, int kind, const Rect& box, bool rank) {
  if (const PictureDef* idle = PictureBook::game().find(monster1(kind).idle);
      idle && idle->width > 0 && idle->height > 0) {
    // The battle's own picture, fitted into the box and standing on its bottom.
    double k = std::min(box.width() / idle->width, box.height() / idle->height);
    // The smaller of the two ratios keeps the proportions and lets neither side leave the box. A
    // 100 x 200 picture in the box {0, 8, 190, 190} gets k = min(1.9, 0.91) = 0.91, left = 95 -
    // 45.5 = 49.5 and top = 190 - 182 = 8.
    double left = (box.x1 + box.x2) / 2 - idle->width * k / 2;
    double top = box.y2 - idle->height * k;
    // A sprite is placed by its origin, not its corner, so the origin's offset is added, scaled by
    // the same k.
    d.sprite(*idle, 0, left + idle->origin_x * k, top + idle->origin_y * k, k, k);
    // The crown is placed and sized from the box, so it does not follow a picture narrower than
    // the box.
    if (rank)
      d.glyph("👑", box.x2 - box.width() * 0.2, box.y1 + box.height() * 0.15, box.height() * 0.3);
    return;
  }
  const MonsterLook& look = monster_look(kind);
  paint::FigureStyle style;
  style.plate = look.plate;
  if (rank) style.mark = "👑";
  paint::emoji_figure(d, look.glyph, box, {}, style);
}

}  // namespace vm
