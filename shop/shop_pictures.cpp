// The shop's pictures: its backdrop, tabs and buttons, the item, elixir, spell, skin and
// material icons, the dialog boxes and buttons, the Mimbo and the level-cap buttons (the
// currency icon is the front end's "currency_icon", shared by every balance and price). Every picture has its origin at its centre. A button's outline box is
// its whole frame: the boxes are what takes a touch, and the shop's layout keeps the boxes of
// neighbouring controls apart (tests/shop/shop_pictures_test.cpp checks them).
#include "shop/shop_pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "battle/result_pictures.h"
#include "game/zek_icon.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "shop/mimbo.h"
#include "shop/skin_looks.h"

namespace vm {
namespace {

using paint::shade;

// Gold marks frames, rims and pips across the shop's pictures, and the grey of kDisabled is the
// plate of a button that cannot be used now, such as a waiting advert or an upgrade for an ally
// not owned.
constexpr Color kGold{236, 196, 92, 255};
constexpr Color kBoard{22, 46, 50, 255};
constexpr Color kDisabled{84, 92, 96, 255};

// A glyph with the dark outline of the game's figures; kZekMark is the Zek icon, which wears
// its own.
void glyph(Draw& d, std::string_view g, double cx, double cy, double size, double alpha = 1,
           Color tint = kWhite) {
  // The Zek icon is drawn a tenth larger and returns here, because the eight-copy outline below
  // would double the one it already has.
  if (g == kZekMark) {
    draw_zek_icon(d, cx, cy, size * 1.1, alpha, tint);
    return;
  }
  // The outline is 4.5% of the glyph size but at least 1.5, so small marks keep a visible edge:
  // size 52 gives 2.34, while size 26 would give 1.17 and is raised to 1.5.
  const double o = std::max(1.5, size * 0.045);
  for (int k = 0; k < 8; ++k)
    d.glyph(g, cx + lengthdir_x(o, k * 45.0), cy + lengthdir_y(o, k * 45.0), size, 0, kBlack, 0.3 * alpha);
  d.glyph(g, cx, cy, size, 0, tint, alpha);
}

// The Mimbo is the stage result's face picture's frame 11, so the muncher that eats the
// cookies is the one whose face the result box shows.
void mimbo(Draw& d, double cx, double cy, double size) {
  const PictureDef& faces = PictureBook::game().get(kResultFacesPicture);
  // Scales the face so that it comes out `size` wide; a picture of zero width falls back to scale
  // 1 instead of dividing by zero.
  const double scale = faces.width > 0 ? size / faces.width : 1;
  d.sprite(faces, kMimboFace, cx, cy, scale, scale);
}

// A round plate in a colour with a darker rim and a gloss.
void disc(Draw& d, double cx, double cy, double r, Color c, double alpha = 1) {
  d.circle(cx, cy, r, shade(c, 0.45), alpha);
  // The face is smaller than the rim and lifted a little, which makes the rim thicker below than
  // above: at radius 30 the face has radius 27 and sits 1.2 higher, leaving 4.2 of rim at the
  // bottom and 1.8 at the top.
  d.circle(cx, cy - r * 0.04, r * 0.9, c, alpha);
  d.ellipse(cx, cy - r * 0.42, r * 0.55, r * 0.26, kWhite, 0.22 * alpha);
}

// A square icon button: a bevelled plate in a colour with a glyph, pressed darker.
void icon_button(Draw& d, int w, int h, Color c, bool pressed, std::string_view g, double glyph_scale = 0.62,
                 std::string_view mark = {}) {
  // A pressed plate is inset by 4 instead of 2, so it looks pushed in, while the glyph keeps its
  // place and only fades.
  const double inset = pressed ? 4 : 2;
  Rect r{inset, inset, w - inset, h - inset};
  paint::button_plate(d, r, c, pressed);
  // The shorter side sets the glyph size, so a wide button does not overflow: 140 by 84 at scale
  // 0.7 gives 58.8. The corner mark is 46% of that.
  const double size = std::min(w, h) * glyph_scale;
  glyph(d, g, w / 2.0, h / 2.0 - 2, size, pressed ? 0.85 : 1);
  if (!mark.empty()) glyph(d, mark, w * 0.76, h * 0.26, size * 0.46);
}

// Small dots along the bottom of an icon: how many is the tier.
void pips(Draw& d, int w, int h, int n) {
  const double r = 4.5, gap = 12;
  // Centres the row: with five pips on a width of 88, x0 is 44 - 24 = 20 and the dots stand at 20,
  // 32, 44, 56 and 68; a single pip lands on 44.
  const double x0 = w / 2.0 - gap * (n - 1) / 2.0;
  for (int i = 0; i < n; ++i) {
    d.circle(x0 + gap * i, h - 11, r + 1.5, kBlack, 0.6);
    d.circle(x0 + gap * i, h - 11, r, kGold);
  }
}

void check_mark(Draw& d, double cx, double cy, double s, Color c) {
  const double t = s * 0.2;
  // Both dark strokes go down before either coloured one; otherwise the second stroke's outline
  // would cut across the first at the corner. For s = 30 the colour is 6 thick over a dark line of
  // 10.
  d.line(cx - s * 0.5, cy, cx - s * 0.12, cy + s * 0.38, shade(c, 0.3), t + 4);
  d.line(cx - s * 0.12, cy + s * 0.38, cx + s * 0.55, cy - s * 0.4, shade(c, 0.3), t + 4);
  d.line(cx - s * 0.5, cy, cx - s * 0.12, cy + s * 0.38, c, t);
  d.line(cx - s * 0.12, cy + s * 0.38, cx + s * 0.55, cy - s * 0.4, c, t);
}

void cross_mark(Draw& d, double cx, double cy, double s, Color c) {
  const double t = s * 0.2;
  // The first pass lays the whole cross in a dark shade 4 thicker and the second puts the colour
  // on top, so the crossing shows no dark seam.
  for (int pass = 0; pass < 2; ++pass) {
    Color col = pass == 0 ? shade(c, 0.3) : c;
    double th = pass == 0 ? t + 4 : t;
    d.line(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, col, th);
    d.line(cx - s / 2, cy + s / 2, cx + s / 2, cy - s / 2, col, th);
  }
}

// ---- the shop's board ----

void paint_backdrop(Draw& d) {
  d.gradient_rect({0, 0, 720, 1280}, {16, 40, 46, 255}, {6, 16, 20, 255});
  // The lines rise at 45 degrees from the bottom edge to the top. Starting at -1280 puts the first
  // one through the top left corner, so the weave covers the full width.
  for (int i = -1280; i < 720; i += 48)  // a faint weave
    d.line(i, 1280, i + 1280, 0, {255, 255, 255, 255}, 2, 0.025);
}

void paint_board(Draw& d) {
  Rect outer{30, 92, 690, 1262};
  // Painted from back to front: an offset shadow, the gold rim, the board 5 inside it, then a gold
  // outline that has to follow the fill or be hidden by it.
  d.round_rect({outer.x1 + 6, outer.y1 + 10, outer.x2 + 6, outer.y2 + 10}, 30, kBlack, 0.45);  // shade
  d.round_rect(outer, 30, shade(kGold, 0.55));
  d.round_rect({outer.x1 + 5, outer.y1 + 5, outer.x2 - 5, outer.y2 - 5}, 26, kBoard);
  d.round_rect({outer.x1 + 5, outer.y1 + 5, outer.x2 - 5, outer.y2 - 5}, 26, kGold, 0.8, true);
  d.round_rect({46, 104, 674, 206}, 20, {34, 70, 76, 255});  // the tab band
  d.line(60, 214, 660, 214, kGold, 2, 0.6);
  // The advert button, 90 tall and centred at y 1160, spans 1115 to 1205 and so stays within this
  // band; moving one means moving the other.
  d.round_rect({46, 1100, 674, 1248}, 20, {30, 58, 64, 255});  // the advert band
}

// ---- tabs and buttons ----

constexpr std::array<std::string_view, 5> kTabGlyphs = {"⭐", "🪙", kZekMark, "👕", "⚒"};
constexpr std::array<Color, 5> kTabColours = {{{200, 150, 40, 255},
                                               {200, 160, 60, 255},
                                               {130, 80, 200, 255},
                                               {60, 150, 200, 255},
                                               {70, 160, 110, 255}}};

void paint_tab(Draw& d, int frame) {
  // Frames come in pairs, off then on, for the five tabs: frame 5 is tab 2 switched on, with the
  // Zek mark on purple. A tab that is off takes one common colour and a smaller, fainter glyph.
  const int tab = frame / 2;
  const bool on = frame % 2 == 1;
  const Color c = on ? kTabColours[static_cast<std::size_t>(tab)] : Color{44, 74, 80, 255};
  if (on) d.round_rect({0, 0, 92, 92}, 20, kGold, 0.9);
  paint::button_plate(d, {4, 4, 88, 88}, c, false);
  glyph(d, kTabGlyphs[static_cast<std::size_t>(tab)], 46, 44, on ? 52 : 44, on ? 1 : 0.6);
}

void paint_exit(Draw& d, int frame) {
  const bool pressed = frame == 1;
  disc(d, 40, 40, pressed ? 34 : 37, pressed ? Color{150, 40, 40, 255} : Color{210, 60, 55, 255});
  d.circle(40, 38, pressed ? 34 : 37, kGold, 0.9, true, 3);
  cross_mark(d, 40, 38, 30, kWhite);
}

void paint_reward_ad(Draw& d, int frame) {
  // Frames 0 to 3 are the Zek button, 4 and 5 the materials button. The ready ones are 0, 1
  // (pressed) and 4; the faces that RewardAd and RewardAd1 answer, 0 or 2 and 4 or 5, depend on
  // this order.
  const bool ready = frame == 0 || frame == 1 || frame == 4;
  const bool zek = frame < 4;
  const Color c = !ready ? kDisabled : zek ? Color{130, 70, 200, 255} : Color{40, 150, 140, 255};
  icon_button(d, 110, 90, c, frame == 1, "📺", 0.55, zek ? kZekMark : "🎁");
  if (!ready) d.round_rect({2, 2, 108, 88}, 20, kBlack, 0.35);
}

void paint_point_button(Draw& d, int frame) {
  // Frame 2 is a different button altogether, so it is painted and left before the plus of frames
  // 0 and 1.
  if (frame == 2) {
    icon_button(d, 100, 64, {210, 120, 40, 255}, false, "🔄", 0.7);
    return;
  }
  const bool pressed = frame == 1;
  paint::button_plate(d, {pressed ? 4.0 : 2.0, pressed ? 4.0 : 2.0, pressed ? 96.0 : 98.0, pressed ? 60.0 : 62.0},
                      {60, 170, 80, 255}, pressed);
  const double cx = 50, cy = 30;
  // The dark bars are 4 thicker and slightly longer than the white ones and both come first, which
  // outlines the plus without a line through its centre.
  d.line(cx - 16, cy, cx + 16, cy, shade(kWhite, 0.3), 12);
  d.line(cx, cy - 16, cx, cy + 16, shade(kWhite, 0.3), 12);
  d.line(cx - 15, cy, cx + 15, cy, kWhite, 8);
  d.line(cx, cy - 15, cx, cy + 15, kWhite, 8);
}

void paint_stat_icon(Draw& d, int frame) {
  static constexpr std::array<std::string_view, 6> glyphs = {"⚔", "⚡", "🍄", "⏳", "💧", "✨"};
  static constexpr std::array<Color, 6> plates = {{{190, 60, 50, 255},
                                                   {210, 170, 40, 255},
                                                   {130, 70, 170, 255},
                                                   {60, 120, 190, 255},
                                                   {40, 110, 200, 255},
                                                   {40, 160, 160, 255}}};
  disc(d, 32, 32, 30, plates[static_cast<std::size_t>(frame)]);
  glyph(d, glyphs[static_cast<std::size_t>(frame)], 32, 32, 38);
}

// The fifteen item tiers: five items of rising worth in each family (attack, trap damage,
// health), each on the plate of its tier with as many pips.
void paint_item(Draw& d, int frame) {
  static constexpr std::array<std::array<std::string_view, 5>, 3> glyphs = {{
      {"🗡️", "🪃", "🪓", "⚔️", "🔱"},
      {"🍄", "🌿", "📜", "🪄", "☄️"},
      {"❤️", "🍖", "🪖", "🛡️", "👑"},
  }};
  static constexpr std::array<Color, 5> tiers = {{{176, 110, 60, 255},
                                                  {150, 160, 176, 255},
                                                  {214, 172, 50, 255},
                                                  {196, 48, 84, 255},
                                                  {70, 190, 225, 255}}};
  // Five tiers to a family: frame 13 is family 2 and tier 3, the shield on the fourth plate with
  // four pips.
  const int family = frame / 5, tier = frame % 5;
  icon_button(d, 88, 88, tiers[static_cast<std::size_t>(tier)], false,
              glyphs[static_cast<std::size_t>(family)][static_cast<std::size_t>(tier)], 0.5);
  pips(d, 88, 88, tier + 1);
}

void paint_elixir(Draw& d, int frame) {
  static constexpr std::array<Color, 4> plates = {{{200, 50, 50, 255},
                                                   {140, 70, 200, 255},
                                                   {60, 160, 80, 255},
                                                   {90, 120, 160, 255}}};
  static constexpr std::array<std::string_view, 4> marks = {"⚔", "🍄", "🏹", "💣"};
  icon_button(d, 88, 88, plates[static_cast<std::size_t>(frame)], false, "🧪", 0.55,
              marks[static_cast<std::size_t>(frame)]);
}

void paint_zek_button(Draw& d, int frame) {
  struct Face {
    std::string_view glyph, mark;
    Color plate;
    bool dim;
  };
  // The allies in their classic looks.
  const CharacterLook& q = character_look(Character::Quessa, 0);
  const CharacterLook& p = character_look(Character::Pelloc, 0);
  static constexpr Color t{110, 120, 150, 255}, cr{200, 60, 60, 255};
  // Built anew on each call, unlike the constexpr tables of the neighbouring painters, because the
  // allies' glyphs and plates come from character_look() at run time. Quessa's frames 1, 4, 6 and
  // 8 are each followed by Pelloc's for the same case.
  const std::array<Face, 12> faces = {{
      {"🎯", "", cr, false},                 // 0 critical
      {q.glyph, "✅", q.plate, false},       // 1 Quessa owned
      {p.glyph, "✅", p.plate, false},       // 2 Pelloc owned
      {"🎯", "", cr, false},                 // 3 critical, pressed
      {q.glyph, kZekMark, q.plate, false},   // 4 buy Quessa
      {p.glyph, kZekMark, p.plate, false},   // 5 buy Pelloc
      {q.glyph, "⏫", q.plate, false},       // 6 upgrade Quessa
      {p.glyph, "⏫", p.plate, false},       // 7 upgrade Pelloc
      {q.glyph, "🔒", kDisabled, true},      // 8 upgrade Quessa, not owned
      {p.glyph, "🔒", kDisabled, true},      // 9 upgrade Pelloc, not owned
      {"🏰", "⏫", t, false},                // 10 tower built: upgrade
      {"🏰", "🔨", t, false},                // 11 tower not built: build
  }};
  const Face& f = faces[static_cast<std::size_t>(frame)];
  icon_button(d, 88, 88, f.plate, frame == 3, f.glyph, 0.56, f.mark);
  if (f.dim) d.round_rect({2, 2, 86, 86}, 20, kBlack, 0.3);
}

void paint_spell(Draw& d, int frame) {
  static constexpr std::array<std::string_view, 6> glyphs = {"⚡", "🔮", "💰", "💚", "👼", "🛡"};
  static constexpr std::array<Color, 6> plates = {{{130, 70, 200, 255},
                                                   {60, 110, 200, 255},
                                                   {200, 160, 50, 255},
                                                   {60, 170, 90, 255},
                                                   {210, 190, 120, 255},
                                                   {90, 130, 170, 255}}};
  icon_button(d, 88, 88, plates[static_cast<std::size_t>(frame)], false, glyphs[static_cast<std::size_t>(frame)], 0.56);
}

// ---- skins ----

constexpr int kTileW = 84, kTileH = 72;

void paint_skin_tile(Draw& d, shop::SkinSet set, int frame) {
  std::span<const shop::SkinLook> looks = shop::skin_looks(set);
  const int count = static_cast<int>(looks.size());
  // A frame is a layer times 20 plus the skin: 3 is skin 3's picture, 23 its lock and 43 its worn
  // mark. A set can therefore hold at most 20 skins, and frames for skins beyond the set's count
  // stay blank.
  const int k = frame % 20;
  if (k >= count) return;
  const Rect tile{2, 2, kTileW - 2.0, kTileH - 2.0};
  if (frame < 20) {
    const shop::SkinLook& look = looks[static_cast<std::size_t>(k)];
    d.round_rect(tile, 14, shade(look.plate, 0.35));
    d.round_rect({tile.x1 + 3, tile.y1 + 3, tile.x2 - 3, tile.y2 - 3}, 12, shade(look.plate, 0.7));
    d.circle(kTileW / 2.0, kTileH / 2.0 + 2, 26, look.plate, 0.9);
    paint::FigureStyle st;
    st.tint = look.tint;
    st.mark = look.mark;
    paint::emoji_figure(d, look.glyph, {10, 0, kTileW - 10.0, kTileH - 2.0}, {}, st);
    d.round_rect(tile, 14, shade(look.plate, 1.4), 0.9, true);
  } else if (frame < 40) {  // the lock: a dark veil and a padlock in the corner
    // The lock and the worn mark paint no plate of their own, so they can lie over the skin's
    // picture without hiding it.
    d.round_rect(tile, 14, kBlack, 0.42);
    glyph(d, "🔒", kTileW - 17.0, kTileH - 17.0, 26);
  } else {  // the worn mark: a gold frame and a tick
    // Three outlines, each 1 further in, build a thick border with a paler inner edge.
    d.round_rect(tile, 14, kGold, 1, true);
    d.round_rect({tile.x1 + 1, tile.y1 + 1, tile.x2 - 1, tile.y2 - 1}, 13, kGold, 1, true);
    d.round_rect({tile.x1 + 2, tile.y1 + 2, tile.x2 - 2, tile.y2 - 2}, 12, {255, 240, 170, 255}, 0.8, true);
    glyph(d, "✅", kTileW - 14.0, 14, 22);
  }
}

// ---- materials ----

void paint_material_item(Draw& d, int frame) {
  struct Face {
    std::string_view glyph, mark;
    Color plate;
  };
  static constexpr std::array<Face, 5> faces = {{
      {"👾", "🍪", {150, 80, 190, 255}},
      {"⚡", "", {210, 170, 40, 255}},
      {"🌪", "", {70, 120, 170, 255}},
      {"🐌", "", {60, 160, 120, 255}},
      {"🌀", "", {40, 110, 200, 255}},
  }};
  const Face& f = faces[static_cast<std::size_t>(frame)];
  if (frame == 0) {  // the Mimbo's row shows the Mimbo itself, with its cookie
    paint::button_plate(d, {2, 2, 82, 82}, f.plate, false);
    mimbo(d, 42, 41, 62);
    // Repeats the size and place icon_button() would give this mark, about 21.6 at (63.84, 21.84),
    // so the row matches the other four.
    glyph(d, f.mark, 84 * 0.76, 84 * 0.26, 84 * 0.56 * 0.46);
    return;
  }
  icon_button(d, 84, 84, f.plate, false, f.glyph, 0.56, f.mark);
}

void paint_material(Draw& d, int frame) {
  struct Face {
    std::string_view glyph, mark;
    Color plate;
  };
  static constexpr Color cookie{170, 110, 60, 255};
  static constexpr std::array<Face, 20> faces = {{
      {"🍪", "🌈", cookie},
      {"🍪", "☕", cookie},
      {"🍪", "🔥", cookie},
      {"🍪", "🧊", cookie},
      {"💠", "", {200, 60, 60, 255}},
      {"💠", "", {60, 170, 80, 255}},
      {"💠", "", {60, 110, 210, 255}},
      {"💠", "", {210, 170, 40, 255}},
      {"🚩", "", {120, 90, 160, 255}},
      {"🔫", "", {90, 120, 160, 255}},
      {"🔥", "", {190, 80, 40, 255}},
      {"💰", "", {150, 120, 60, 255}},
      {"🛸", "", {70, 130, 150, 255}},
      {"🌀", "", {60, 100, 190, 255}},
      {"🪨", "", {120, 110, 100, 255}},
      {"🦉", "", {100, 80, 60, 255}},
      {"🧥", "", {90, 70, 130, 255}},
      {"🧿", "", {40, 90, 180, 255}},
      {"🧹", "", {150, 120, 70, 255}},
      {"🥠", "", {200, 160, 90, 255}},
  }};
  // The table begins at frame 4: frame 4 is entry 0 and frame 23 entry 19, the last. Frames 0 to 3
  // stay blank.
  const int n = frame - 4;
  if (n < 0 || n >= 20) return;
  const Face& f = faces[static_cast<std::size_t>(n)];
  disc(d, 28, 26, 24, f.plate);
  glyph(d, f.glyph, 28, 26, 30);
  if (!f.mark.empty()) glyph(d, f.mark, 44, 12, 16);
}

// ---- dialogs ----

void paint_box(Draw& d, int w, int h) {
  // Works from the size passed in, which has to equal the picture's registered size or the box
  // would not fit its frame; add_shop_pictures() writes both for the two boxes.
  const Rect r{4, 4, w - 4.0, h - 4.0};
  d.round_rect({r.x1 + 4, r.y1 + 8, r.x2 + 4, r.y2 + 8}, 26, kBlack, 0.4);
  d.round_rect(r, 26, shade(kGold, 0.5));
  d.round_rect({r.x1 + 4, r.y1 + 4, r.x2 - 4, r.y2 - 4}, 22, {24, 54, 60, 255});
  d.gradient_rect({r.x1 + 18, r.y1 + 8, r.x2 - 18, r.y1 + 60}, {255, 255, 255, 40}, {255, 255, 255, 0});
  d.round_rect({r.x1 + 4, r.y1 + 4, r.x2 - 4, r.y2 - 4}, 22, kGold, 0.85, true);
}

void paint_dialog_button(Draw& d, int frame) {
  // button_look() relies on this pairing: it is given 0, 2 or 4 and takes the next frame as
  // pressed, so frame 3 is No held down.
  const int kind = frame / 2;  // 0 Yes, 1 No, 2 OK
  const bool pressed = frame % 2 == 1;
  const Color c = kind == 0 ? Color{60, 170, 80, 255} : kind == 1 ? Color{200, 60, 55, 255} : Color{214, 160, 50, 255};
  const double inset = pressed ? 4 : 1;
  paint::button_plate(d, {inset, inset, 110 - inset, 56 - inset}, c, pressed);
  if (kind == 1) cross_mark(d, 55, 26, 22, kWhite);
  else check_mark(d, 55, 26, 30, kWhite);
}

// ---- the Mimbo, result faces, caps ----

void paint_mimbo(Draw& d, int frame) {
  // The Mimbo bobs as it eats its cookie over the four frames.
  mimbo(d, 50, 50 - 2.0 * (frame % 2), 92);
  // The cookie shrinks from 26 to 20.8, 15.6 and 10.4 while the crumbs grow from none to three.
  const double bite = 1.0 - 0.2 * frame;
  glyph(d, "🍪", 78, 72, 26 * bite);
  for (int i = 0; i < frame; ++i) d.circle(70 + 7.0 * i, 88, 2.5, {200, 150, 90, 255});
}

void paint_mimbo_swirl(Draw& d, int frame) {
  for (int i = 0; i < 8; ++i) {
    // Eight dots stand 45 degrees apart and turn 11.25 a frame. Four frames add up to 45, so the
    // dots' places carry on smoothly when frame 0 follows frame 3.
    const double a = i * 45.0 + frame * 11.25;
    const double x = 50 + lengthdir_x(40, a), y = 50 + lengthdir_y(40, a);
    d.circle(x, y, 5, i % 2 ? Color{255, 220, 90, 255} : Color{190, 120, 255, 255}, 0.9);
  }
  glyph(d, "✨", 50 + lengthdir_x(34, frame * 90.0), 50 + lengthdir_y(34, frame * 90.0), 18);
  d.circle(50, 50, 46, {255, 230, 150, 255}, 0.5, true, 2);
}

void paint_level_cap(Draw& d, int frame) {
  // Frames 13 to 20: Kobbin's, Quessa's and Pelloc's caps (in their classic looks), the
  // tower's, the critical chance's and the three item families'.
  const std::array<std::string_view, 8> glyphs = {
      character_look(Character::Kobbin, 0).glyph, character_look(Character::Quessa, 0).glyph,
      character_look(Character::Pelloc, 0).glyph, "🏰", "🎯", "🗡", "🍄", "❤"};
  // Frames below 13 stay blank: 13 is Kobbin's cap, index 0, and 16 the tower's, index 3. The
  // picture is registered with 21 frames, which makes 20 the last.
  const int i = frame - 13;
  if (i < 0 || i >= 8) return;
  d.circle(52, 56, 48, {255, 120, 40, 255}, 0.25);
  icon_button(d, 104, 104, {190, 70, 40, 255}, false, glyphs[static_cast<std::size_t>(i)], 0.52, "⏫");
  glyph(d, "🔥", 20, 20, 24);
}

}  // namespace

// An entry gives the name other code looks the picture up by, its frame count, its size and its
// painter. Several painters index a table with the frame unchecked, so a count has to change
// together with its table, and the size with the coordinates written in the painter.
void add_shop_pictures(PictureBook& book) {
  book.add(centred_picture("shop_backdrop", 1, 720, 1280, [](Draw& d, int) { paint_backdrop(d); }));
  book.add(centred_picture("shop_backdrop_frame", 1, 720, 1280, [](Draw& d, int) { paint_board(d); }));
  book.add(centred_picture("shop_tabs", 10, 92, 92, paint_tab));
  book.add(centred_picture("shop_exit", 2, 80, 80, paint_exit));
  book.add(centred_picture("shop_point_menu", 2, 140, 84, [](Draw& d, int f) {
    icon_button(d, 140, 84, {70, 150, 90, 255}, f == 1, "🛒", 0.7, kZekMark);
  }));
  book.add(centred_picture("shop_reward_ads", 6, 110, 90, paint_reward_ad));
  book.add(centred_picture("shop_point_buttons", 3, 100, 64, paint_point_button));
  book.add(centred_picture("shop_stat_icons", 6, 64, 64, paint_stat_icon));
  book.add(centred_picture("shop_items", 15, 88, 88, paint_item));
  book.add(centred_picture("shop_elixirs", 4, 88, 88, paint_elixir));
  book.add(centred_picture("shop_zek_buttons", 12, 88, 88, paint_zek_button));
  book.add(centred_picture("shop_spells", 6, 88, 88, paint_spell));
  // The worn marks start at frame 40, so the counts also set how many skins can show one: ten
  // here, nine with 49 frames and six with 46.
  book.add(centred_picture("shop_kb_skins", 50, kTileW, kTileH, [](Draw& d, int f) { paint_skin_tile(d, shop::SkinSet::Hero, f); }));
  book.add(centred_picture("shop_quessa_skins", 49, kTileW, kTileH,
                [](Draw& d, int f) { paint_skin_tile(d, shop::SkinSet::Quessa, f); }));
  book.add(centred_picture("shop_pelloc_skins", 46, kTileW, kTileH,
                [](Draw& d, int f) { paint_skin_tile(d, shop::SkinSet::Pelloc, f); }));
  book.add(centred_picture("shop_material_items", 5, 84, 84, paint_material_item));
  book.add(centred_picture("shop_materials", 24, 56, 52, paint_material));
  book.add(centred_picture("shop_dialog_box", 1, 520, 320, [](Draw& d, int) { paint_box(d, 520, 320); }));
  book.add(centred_picture("shop_tall_box", 1, 560, 560, [](Draw& d, int) { paint_box(d, 560, 560); }));
  book.add(centred_picture("shop_dialog_buttons", 6, 110, 56, paint_dialog_button));
  book.add(centred_picture("shop_mimbo", 4, 100, 100, paint_mimbo));
  book.add(centred_picture("shop_mimbo_swirl", 4, 100, 100, paint_mimbo_swirl));
  book.add(centred_picture("shop_level_caps", 21, 104, 104, paint_level_cap));
}

}  // namespace vm
