// Painters of the stage-select pages' pictures. Chapter art is painted at half size (the
// pages draw it twice as large), so it holds shapes and glyphs only; the page draws the
// texts on it at full resolution.
#include "frontend/select/select_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/monster_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "waves/wave_data.h"

namespace vm {

namespace {

using paint::shade;

// Indexed by page number, so entry 0 is an empty filler that page_theme's clamp never returns.
// Each entry lists its colours in PageTheme's field order: sky, ground, backdrop, top before
// bottom in each pair.
constexpr std::array<PageTheme, 9> kThemes = {{
    {},
    // meadow
    {{120, 190, 235, 255}, {200, 235, 245, 255}, {110, 185, 80, 255}, {70, 140, 60, 255},
     {26, 60, 46, 255}, {12, 30, 26, 255}},
    // deep forest
    {{60, 110, 100, 255}, {130, 170, 130, 255}, {50, 115, 62, 255}, {30, 72, 42, 255},
     {18, 46, 36, 255}, {8, 24, 20, 255}},
    // desert
    {{245, 175, 100, 255}, {250, 225, 160, 255}, {225, 185, 115, 255}, {190, 145, 85, 255},
     {62, 46, 26, 255}, {30, 22, 12, 255}},
    // snowfields
    {{140, 170, 215, 255}, {215, 230, 250, 255}, {240, 245, 252, 255}, {196, 212, 234, 255},
     {32, 46, 70, 255}, {14, 22, 38, 255}},
    // coast and sea
    {{80, 165, 220, 255}, {170, 220, 245, 255}, {52, 122, 192, 255}, {28, 78, 150, 255},
     {14, 42, 66, 255}, {6, 20, 38, 255}},
    // volcano
    {{90, 30, 30, 255}, {210, 90, 40, 255}, {82, 46, 40, 255}, {44, 24, 22, 255},
     {54, 22, 16, 255}, {24, 8, 6, 255}},
    // shadow realm
    {{30, 20, 60, 255}, {92, 62, 122, 255}, {52, 42, 72, 255}, {30, 22, 46, 255},
     {26, 18, 42, 255}, {10, 6, 20, 255}},
    // the final stage
    {{40, 8, 16, 255}, {150, 40, 30, 255}, {120, 30, 20, 255}, {60, 10, 10, 255},
     {38, 8, 12, 255}, {12, 4, 6, 255}},
}};

// Glyphs scattered over each page's land.
constexpr std::array<std::array<std::string_view, 3>, 8> kDecor = {{
    {"🌳", "🌼", "🌷"},
    {"🌲", "🍄", "🌿"},
    {"🌵", "🪨", "🦴"},
    {"🌲", "❄", "🧊"},
    {"🌴", "🐚", "🌊"},
    {"🌋", "🔥", "🪨"},
    {"🌙", "💀", "🦴"},
    {"🔥", "🌋", "💀"},
}};

// A small fixed sequence per chapter, so each cover has its own arrangement.
class Scatter {
 public:
  // The multiplication spreads neighbouring seeds apart. Unsigned arithmetic wraps by definition,
  // so a seed gives the same sequence on every platform and a repainted cover looks the same.
  explicit Scatter(int seed) : m_state(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
  // Returns a value from lo up to hi. It uses the upper 24 bits of the state, because the low bits
  // of such a generator repeat in short cycles. Each call advances the state, so adding or
  // reordering calls rearranges everything drawn after them.
  double next(double lo, double hi) {
    m_state = m_state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24);
  }

 private:
  std::uint32_t m_state;
};

// The kinds of a chapter's own columns other than its featured kind, last first: the
// company on its cover.
std::vector<int> chapter_company(int chapter, int featured) {
  std::vector<int> kinds;
  waves::ReadResult r = waves::load_chapter(chapter);
  // A chapter that cannot be loaded gives an empty list, and its cover then shows the featured
  // monster alone.
  if (!r.ok()) return kinds;
  const auto& columns = r.chapter->columns;
  // Stops at three kinds, the number the cover has room for. With column kinds 4, 7, 4, 9 and 9
  // featured, the walk from the end skips 9, takes 4 and 7, and drops the second 4.
  for (auto it = columns.rbegin(); it != columns.rend() && kinds.size() < 3; ++it) {
    const waves::SpawnKind& k = it->kind;
    // The type is tested first, so `kind` is read only from columns of a fixed kind.
    if (k.type != waves::SpawnKind::Type::Fixed || k.kind == featured) continue;
    if (std::find(kinds.begin(), kinds.end(), k.kind) == kinds.end()) kinds.push_back(k.kind);
  }
  return kinds;
}

// Paints from back to front: sky, hills, ground, then glyphs. The sky runs 4 pixels past the
// horizon and the ground is laid over that strip, so no gap shows between them. On a cover 110
// high the horizon is at 70.4.
void paint_land(Draw& d, const PageTheme& t, int page, int seed, double w, double h) {
  double horizon = h * 0.64;
  d.gradient_rect({0, 0, w, horizon + 4}, t.sky_top, t.sky_bottom);
  Scatter s(seed);
  for (int i = 0; i < 4; ++i) {  // far hills
    // Separate declarators are evaluated in the order written, which keeps the sequence fixed; as
    // arguments of one call their order would be unspecified. The centres lie just below the
    // horizon, so the ground hides the lower part of each hill.
    double cx = s.next(0, w), rx = s.next(40, 90), ry = s.next(10, 22);
    d.ellipse(cx, horizon + 2, rx, ry, shade(t.ground_top, 0.8), 0.9);
  }
  d.gradient_rect({0, horizon, w, h}, t.ground_top, t.ground_bottom);
  const auto& decor = kDecor[static_cast<std::size_t>(std::clamp(page, 1, 8) - 1)];
  for (int i = 0; i < 6; ++i) {
    // Keeping x below 62% of the width (198.4 of 320) leaves the right side to the featured
    // monster. The three glyphs take turns, so each appears twice.
    double x = s.next(8, w * 0.62), y = s.next(horizon - 4, h - 14), size = s.next(16, 26);
    d.glyph(decor[static_cast<std::size_t>(i % 3)], x, y, size, 0, kWhite, 0.9);
  }
}

void paint_chapter(Draw& d, int frame) {
  // Frame 11 is chapter 12, which lies on page 3. The chapter also seeds the scatter, while the
  // page picks colours and glyphs.
  int chapter = frame + 1;
  int page = (chapter - 1) / 5 + 1;
  const PageTheme& t = page_theme(page);
  constexpr double kW = 320, kH = 110;
  paint_land(d, t, page, chapter, kW, kH);
  int featured = chapter_monster(chapter);
  std::vector<int> company = chapter_company(chapter, featured);
  // x is the right edge of the next figure. Boxes are 46 wide and step left by 42, so three of
  // them span 154 to 200, 112 to 158 and 70 to 116, overlapping by 4. A shorter list leaves the
  // left end empty.
  double x = 200;
  for (int kind : company) {  // the company, smaller, in front of the featured monster's left
    paint::shadow(d, x - 22, 102, 40, 8);
    draw_monster(d, kind, {x - 46, 56, x, 106});
    x -= 42;
  }
  paint::shadow(d, 268, 102, 80, 14);
  draw_monster(d, featured, {218, 4, 318, 108});
  // The two outlines come last so that no figure covers the rim.
  d.round_rect({0.5, 0.5, kW - 0.5, kH - 0.5}, 7, shade(t.ground_top, 0.45), 1, true);
  d.round_rect({1.5, 1.5, kW - 1.5, kH - 1.5}, 6, shade(t.sky_bottom, 1.2), 0.6, true);
}

void paint_number(Draw& d, double cx, double cy, int number, double size) {
  TextStyle st = paint::label_style(FontRole::Number);
  st.size = static_cast<int>(size);
  st.outline_color = {0, 0, 0, 220};
  d.text(cx, cy, std::to_string(number), st);
}

// The plate rectangle equals the touch box registered for this picture in add_select_pictures;
// change both together, or the visible button and its touch area part ways.
void paint_stage_button(Draw& d, int frame) {
  const Rect r{6, 4, 82, 72};
  // The lock face has to return here: 20 would otherwise pass as a cleared face and show the
  // number 1.
  if (frame == select_pic::kLockFace) {
    paint::button_plate(d, r, {74, 84, 96, 255}, false);
    d.round_rect(r, 18, kBlack, 0.25);
    d.glyph("🔒", 44, 36, 34);
    return;
  }
  bool cleared = frame >= select_pic::kClearedFaces;
  // Works for open and cleared faces alike: frames 4 and 14 both show 5, and the second also gets
  // the star.
  int number = frame % 10 + 1;
  paint::button_plate(d, r, cleared ? Color{226, 168, 52, 255} : Color{52, 138, 200, 255}, false);
  paint_number(d, 44, 36, number, 38);
  if (cleared) d.glyph("⭐", 71, 14, 24);
}

void paint_boss_button(Draw& d, int frame) {
  const Rect r{6, 4, 106, 132};
  const Rect ribbon{12, 102, 100, 126};
  TextStyle st = paint::label_style(FontRole::Headline, {255, 214, 90, 255});
  st.size = 22;
  // Beyond this branch the frame is the chapter number itself, unlike the chapter art, where it is
  // one less. Frame 0 therefore never reaches chapter_monster.
  if (frame == select_pic::kBossLockFace) {
    paint::button_plate(d, r, {72, 50, 60, 255}, false);
    d.round_rect(r, 20, kBlack, 0.3);
    d.glyph("🔒", 56, 56, 48);
    d.round_rect(ribbon, 8, {30, 20, 26, 255}, 0.9);
    st.color = {150, 130, 130, 255};
    d.text(56, 114, "BOSS", st);
    return;
  }
  paint::button_plate(d, r, {182, 44, 54, 255}, false);
  d.circle(56, 58, 40, {255, 190, 120, 255}, 0.25);
  draw_monster(d, chapter_monster(frame), {6, 0, 106, 104}, true);
  // Drawn after the monster, whose box reaches y 104, so the ribbon starting at y 102 stays whole.
  d.round_rect(ribbon, 8, {40, 14, 18, 255}, 0.92);
  d.text(56, 114, "BOSS", st);
}

// Has no plate of its own, so the boss beneath stays visible. The green band, y 100 to 128, is
// slightly larger than the ribbon at 102 to 126 and hides the word on it.
void paint_boss_cleared(Draw& d) {
  d.round_rect({6, 4, 106, 132}, 20, {255, 214, 90, 255}, 1, true);
  d.round_rect({7.5, 5.5, 104.5, 130.5}, 19, {255, 214, 90, 255}, 0.6, true);
  d.round_rect({10, 100, 102, 128}, 9, {40, 150, 70, 255});
  d.round_rect({10, 100, 102, 112}, 9, kWhite, 0.18);
  TextStyle st = paint::label_style(FontRole::Headline);
  st.size = 22;
  d.text(56, 114, "CLEAR", st);
  d.glyph("🏆", 24, 22, 30);
}

void paint_final(Draw& d) {
  const PageTheme& t = page_theme(8);
  constexpr double kW = 320, kH = 136;
  d.gradient_rect({0, 0, kW, 96}, t.sky_top, t.sky_bottom);
  d.glyph("🌋", 52, 62, 64, 0, kWhite, 0.85);
  d.glyph("🌋", 272, 66, 52, 0, kWhite, 0.8);
  d.gradient_rect({0, 90, kW, kH}, t.ground_top, t.ground_bottom);
  for (int i = 0; i < 5; ++i) {  // pools of lava on the ground
    // The centres run from x 32 to 288, with y alternating between 104 and 113. A smaller,
    // brighter ellipse on each gives the pool a hot middle.
    double cx = 32 + 64 * i, cy = 104 + 9 * (i % 2);
    d.ellipse(cx, cy, 22, 5, {255, 110, 30, 255}, 0.75);
    d.ellipse(cx, cy, 12, 2.5, {255, 220, 90, 255}, 0.8);
  }
  for (double x : {18.0, 96.0, 228.0, 304.0}) d.glyph("🔥", x, 118, 24);
  d.circle(160, 70, 62, {90, 20, 90, 255}, 0.45);
  d.circle(160, 70, 46, {200, 60, 120, 255}, 0.3);
  draw_monster(d, 52, {64, 70, 120, 134});
  draw_monster(d, 36, {200, 70, 256, 134});
  // The boss follows the two side monsters because its box, x 98 to 222, overlaps each of theirs
  // by 22 pixels and must lie in front.
  paint::shadow(d, 160, 130, 110, 14);
  paint::FigureStyle boss;
  // Glyph and plate come from the boss's shared look, so a change there shows here too; only the
  // crown is added on this picture.
  boss.plate = monster_look(kFinalBossKind).plate;
  boss.mark = "👑";
  paint::emoji_figure(d, monster_look(kFinalBossKind).glyph, {98, 0, 222, 136}, {}, boss);
  d.round_rect({0.5, 0.5, kW - 0.5, kH - 0.5}, 6, {60, 20, 10, 255}, 1, true);
}

void paint_arrow(Draw& d, int frame) {
  bool pressed = frame == 1;
  Color face = pressed ? Color{170, 130, 50, 255} : Color{226, 178, 70, 255};
  // Pressing moves the disc and chevron down 2 pixels while the dark shadow at y 51 stays, so the
  // button seems to sink into it.
  double dy = pressed ? 2 : 0;
  d.circle(48, 51, 40, kBlack, 0.35);
  d.circle(48, 48 + dy, 40, shade(face, 0.6));
  d.circle(48, 46 + dy, 38, face);
  d.ellipse(48, 30 + dy, 26, 12, kWhite, pressed ? 0.12 : 0.25);
  const std::array<Point, 6> chevron = {{{36, 24 + dy}, {50, 24 + dy}, {70, 46 + dy},
                                         {50, 68 + dy}, {36, 68 + dy}, {56, 46 + dy}}};
  // A copy of the chevron, 2 pixels lower and painted first, becomes its dark lower edge.
  std::array<Point, 6> under = chevron;
  for (Point& p : under) p.y += 2;
  d.polygon(under, shade(face, 0.45));
  d.polygon(chevron, kWhite);
}

// The origin and the touch box are both given in the picture's own pixels, before any scale the
// entity applies. The painter receives the frame number, so `frames` has to match the range it
// handles.
PictureDef picture(std::string_view name, int frames, int w, int h, double ox, double oy, Rect box,
                   std::function<void(Draw&, int)> paint) {
  PictureDef p;
  p.name = std::string(name);
  p.frames = frames;
  p.width = w;
  p.height = h;
  p.origin_x = ox;
  p.origin_y = oy;
  p.box = box;
  p.paint = std::move(paint);
  return p;
}

}  // namespace

const PageTheme& page_theme(int page) {
  // Page 0 gives page 1's theme and page 9 gives page 8's. The reference points into a constant
  // table and stays valid for the whole run.
  return kThemes[static_cast<std::size_t>(std::clamp(page, 1, 8))];
}

void add_select_pictures(PictureBook& book) {
  // Chapter art: origin at the top left, where the page places it; the whole frame takes
  // touches (a cover catches every press on its row).
  book.add(picture(select_pic::kChapterArt, 35, 320, 110, 0, 0, {0, 0, 320, 110}, paint_chapter));
  // Stage buttons: 76 x 68 touch areas on spots 100 pixels apart, so neighbours never share
  // a press.
  book.add(picture(select_pic::kStageButton, 21, 88, 76, 44, 38, {6, 4, 82, 72}, paint_stage_button));
  // The boss spot at x 600 leaves x 550 to 650 clear of the fifth spot's button.
  book.add(picture(select_pic::kBossButton, 36, 112, 136, 56, 68, {6, 4, 106, 132}, paint_boss_button));
  // Same size, origin and box as the boss button, so the mark lines up when placed at the same
  // point.
  book.add(picture(select_pic::kBossCleared, 1, 112, 136, 56, 68, {6, 4, 106, 132},
                   [](Draw& d, int) { paint_boss_cleared(d); }));
  // Drawn twice as large at (40, 150): it ends at y 422, over the frame's lower band.
  book.add(picture(select_pic::kFinalArt, 1, 320, 136, 0, 0, {0, 0, 320, 136},
                   [](Draw& d, int) { paint_final(d); }));
  // The origin is the centre, which lets one picture serve both directions by mirroring.
  book.add(picture(select_pic::kArrow, 2, 96, 96, 48, 48, {6, 6, 90, 90}, paint_arrow));
}

}  // namespace vm
