// The battle display's pictures (see display_pictures.h).
#include "battle/display_pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "game/zek_icon.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

constexpr Color kTeal = {20, 35, 38, 255};
constexpr Color kTealLight = {38, 66, 72, 255};
constexpr Color kGoldRim = {214, 178, 96, 255};
constexpr Color kInset = {8, 16, 18, 255};

PictureDef picture(const char* name, int w, int h, int frames, double ox, double oy,
                   std::function<void(Draw&, int)> paint) {
  PictureDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.frames = frames;
  d.origin_x = ox;
  d.origin_y = oy;
  d.box = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  d.paint = std::move(paint);
  return d;
}

// A gauge fill: a bar in `c` with a lighter top half and a thin dark edge, the full picture.
void gauge_fill(Draw& d, double w, double h, Color c) {
  d.round_rect({0, 0, w, h}, h / 2.5, paint::shade(c, 0.55));
  d.round_rect({0, 1, w, h - 2}, h / 2.5, c);
  d.round_rect({2, 2, w - 2, h * 0.45}, h / 5, paint::shade(c, 1.35), 0.7);
}

// The top bar: a teal strip with a gold edge and the insets of the gold and Zek counters.
void paint_frame(Draw& d) {
  // The strip leaves a window where the stage controller's time bar lies under it.
  const Rect window{280, 112, 600, 138};
  d.gradient_rect({0, 0, 720, window.y1}, kTealLight, blend(kTealLight, kTeal, window.y1 / 138), 0.96);
  d.gradient_rect({0, window.y1, window.x1, 138}, blend(kTealLight, kTeal, window.y1 / 138), kTeal, 0.96);
  d.gradient_rect({window.x2, window.y1, 720, 138}, blend(kTealLight, kTeal, window.y1 / 138), kTeal, 0.96);
  d.fill_rect({0, 138, 720, 141}, kGoldRim);
  d.fill_rect({0, 141, 720, 144}, paint::shade(kGoldRim, 0.5));
  // Gold and Zek counters.
  d.round_rect({286, 4, 492, 38}, 14, kInset, 0.85);
  d.round_rect({496, 4, 612, 38}, 14, kInset, 0.85);
  d.glyph("🪙", 303, 21, 26);
  draw_zek_icon(d, 513, 21, 30);
}

void paint_gauge_back(Draw& d) {
  paint::panel(d, {0, 0, 314, 56}, kInset);
  d.round_rect({3, 3, 311, 30}, 9, {40, 10, 10, 255});   // the health slot
  d.round_rect({3, 31, 311, 50}, 8, {10, 18, 44, 255});  // the mana slot
}

// The stats column (attack, shots a second, trap damage) and the level badge by the face.
void paint_status_panel(Draw& d) {
  paint::panel(d, {2, 2, 136, 146}, kTeal);
  static constexpr std::array<std::string_view, 3> kIcons{"⚔️", "⚡", "🍄"};
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    double cy = 31 + 45.0 * static_cast<double>(i);
    d.round_rect({8, cy - 19, 130, cy + 19}, 12, kInset, 0.7);
    d.glyph(kIcons[i], 28, cy, 30);
  }
  const double r = kLevelBadgeRadius;
  d.circle(kLevelBadgeX, kLevelBadgeY, r + 4, paint::shade(kGoldRim, 0.45));
  d.circle(kLevelBadgeX, kLevelBadgeY, r, {150, 45, 40, 255});
  d.circle(kLevelBadgeX, kLevelBadgeY - r * 0.35, r * 0.6, {255, 255, 255, 255}, 0.12);
  d.circle(kLevelBadgeX, kLevelBadgeY, r + 3, kGoldRim, 1, true, 2.5);
}

void paint_face(Draw& d, int frame) {
  const Rect r{2, 2, 98, 110};
  if (frame == 1) {
    // A bright sky behind him, lit warm from below, so the face reads as full of life even
    // under the shade of the experience still to earn.
    d.round_rect(r, 14, {70, 130, 180, 255});
    d.gradient_rect({6, 6, 94, 70}, {150, 200, 240, 255}, {70, 130, 180, 255}, 0.9);
    d.gradient_rect({6, 70, 94, 106}, {70, 130, 180, 255}, {240, 200, 110, 255}, 0.8);
    // The classic Kobbin of the battle, head and shoulders.
    d.sprite(PictureBook::game().get("kobbin"), 0, 50, 62, 1.05, 1.05);
    return;
  }
  d.round_rect(r, 14, paint::shade(kGoldRim, 0.45), 1, true);
  d.round_rect({0, 0, 100, 112}, 15, kGoldRim, 1, true);
  d.round_rect({1, 1, 99, 111}, 14, kGoldRim, 1, true);
  d.round_rect({3, 3, 97, 109}, 13, paint::shade(kGoldRim, 1.3), 0.8, true);
}

// A round plate with a glyph and an optional small mark; dim plates are grey and faded.
void icon_plate(Draw& d, double size, Color plate, std::string_view glyph, std::string_view mark,
                bool dim) {
  double c = size / 2;
  Color p = dim ? Color{70, 74, 76, 255} : plate;
  d.circle(c, c, c - 1, paint::shade(p, 0.5));
  d.circle(c, c, c - 3, p);
  d.circle(c, c - size * 0.12, c * 0.62, paint::shade(p, 1.3), 0.35);
  draw_icon_glyph(d, glyph, c, c + 1, size * 0.62, dim ? Color{150, 150, 150, 255} : kWhite, dim ? 0.7 : 1);
  if (!mark.empty()) d.glyph(mark, size * 0.74, size * 0.74, size * 0.36, 0, kWhite, dim ? 0.6 : 1);
}

struct IconLook {
  Color plate;
  std::string_view glyph;
  std::string_view mark;
};

// Wrath (hero shots), Sorcery (traps), Ruin (Quessa), Iron (Pelloc).
constexpr std::array<IconLook, 4> kElixirs{{
    {{200, 50, 40, 255}, "🧪", "⚔️"},
    {{50, 90, 200, 255}, "🧪", "🍄"},
    {{230, 140, 40, 255}, "🧪", "🏹"},
    {{120, 60, 160, 255}, "🧪", "💣"},
}};
// Smite (Zek drops), Clairvoyance (experience), Clarity (gold).
constexpr std::array<IconLook, 3> kBoosts{{
    {{40, 150, 190, 255}, kZekMark, ""},
    {{110, 60, 170, 255}, "🔮", ""},
    {{200, 160, 40, 255}, "💰", ""},
}};
// The shop's three boosts, then Heal, Revive and Barrier.
constexpr std::array<IconLook, 6> kSpells{{
    {{40, 150, 190, 255}, kZekMark, ""},
    {{110, 60, 170, 255}, "🔮", ""},
    {{200, 160, 40, 255}, "💰", ""},
    {{50, 160, 80, 255}, "💖", ""},
    {{220, 180, 70, 255}, "👼", ""},
    {{60, 110, 210, 255}, "🛡️", ""},
}};

// A turning ring of runes around a fighter: frame 0 in fire colours, frame 1 in blue.
void paint_aura(Draw& d, int frame) {
  const Color c = frame == 0 ? Color{255, 120, 40, 255} : Color{80, 160, 255, 255};
  const double cx = 120, cy = 120;
  d.circle(cx, cy, 112, c, 0.55, true, 5);
  d.circle(cx, cy, 96, c, 0.35, true, 3);
  for (int i = 0; i < 12; ++i) {
    double a = i * 30.0;
    double px = cx + lengthdir_x(104, a), py = cy + lengthdir_y(104, a);
    d.circle(px, py, i % 2 ? 6 : 9, paint::shade(c, 1.4), 0.9);
  }
  for (int i = 0; i < 3; ++i) {
    double a = 40 + i * 120.0;
    std::array<Point, 3> tri{{{cx + lengthdir_x(92, a), cy + lengthdir_y(92, a)},
                              {cx + lengthdir_x(92, a + 16), cy + lengthdir_y(92, a + 16)},
                              {cx + lengthdir_x(78, a + 8), cy + lengthdir_y(78, a + 8)}}};
    d.polygon(tri, c, 0.8);
  }
}

// The nexus: a standing crystal; frame 1 is its darkened whole, frame 0 the lit crystal.
void paint_nexus(Draw& d, int frame) {
  const std::array<Point, 6> crystal{{{50, 4}, {84, 30}, {78, 82}, {50, 98}, {22, 82}, {16, 30}}};
  const std::array<Point, 4> facet{{{50, 4}, {62, 34}, {50, 92}, {38, 34}}};
  if (frame == 1) {
    d.polygon(crystal, {36, 30, 54, 255}, 0.9);
    d.polygon(crystal, {90, 80, 120, 255}, 0.9, true);
    return;
  }
  d.circle(50, 52, 46, {170, 120, 255, 255}, 0.25);
  d.polygon(crystal, {150, 90, 230, 255});
  d.polygon(facet, {215, 185, 255, 255}, 0.8);
  d.polygon(crystal, {250, 235, 255, 255}, 1, true);
}

// The plate under the revive countdown: a pale disc the dark number stands on over any field,
// a ring of one pip for each second left, and, in a campaign, the wings of the hero coming
// back; in a hunt, where the countdown ends in the defeat, red pips and an hourglass.
void paint_countdown(Draw& d, int frame) {
  const bool hunt = frame >= kCountdownSeconds;
  const int left = frame % kCountdownSeconds + 1;
  const double cx = 100, cy = 80;
  if (!hunt)
    for (int side : {-1, 1}) {
      for (int i = 0; i < 4; ++i) {  // four feathers a wing, longest at the top
        const double a = 100 - 22.0 * i;
        const double len = 58 - 7.0 * i;
        const std::array<Point, 4> feather{{{cx + side * 40, cy - 6 + 6.0 * i},
                                            {cx + side * (40 + lengthdir_x(len * 0.55, a - 35)), cy - 6 + 6.0 * i + lengthdir_y(len * 0.55, a - 35) - 8},
                                            {cx + side * (40 + lengthdir_x(len, a - 60)), cy + lengthdir_y(len, a - 60) + 6.0 * i},
                                            {cx + side * 44, cy + 8 + 6.0 * i}}};
        d.polygon(feather, {250, 250, 255, 255}, 0.95);
        d.polygon(feather, {120, 150, 180, 255}, 0.9, true);
      }
    }
  const Color rim = hunt ? Color{150, 30, 30, 255} : kTealLight;
  d.circle(cx, cy, 52, {0, 0, 0, 255}, 0.35);
  d.circle(cx, cy, 48, {246, 242, 228, 255});
  d.circle(cx, cy - 14, 36, kWhite, 0.5);
  d.circle(cx, cy, 48, rim, 1, true, 4);
  const Color lit = hunt ? Color{230, 60, 40, 255} : Color{255, 200, 60, 255};
  for (int i = 0; i < kCountdownSeconds; ++i) {  // the pips, from the left round the top
    const double a = 150 - 30.0 * i;
    const double px = cx + lengthdir_x(60, a), py = cy + lengthdir_y(60, a);
    const bool on = i < left;
    d.circle(px, py, 8, paint::shade(rim, 0.6));
    d.circle(px, py, 6, on ? lit : Color{90, 100, 104, 255}, on ? 1.0 : 0.8);
  }
  if (hunt) d.glyph("⌛", cx, cy + 62, 26);
}

void paint_hand(Draw& d) {
  // The glyph points left; its fingertip sits on the picture's origin.
  d.glyph("👈", 40, 32, 64);
}

}  // namespace

void add_display_pictures(PictureBook& book) {
  book.add(picture(kDisplayFramePicture, 720, 144, 1, 0, 0, [](Draw& d, int) { paint_frame(d); }));
  // Placed at (426, 57) by a point 150 in and 12 down, so that it frames both gauges from
  // (276, 45).
  book.add(picture(kGaugeBackPicture, 314, 56, 1, 150, 12, [](Draw& d, int) { paint_gauge_back(d); }));
  book.add(picture(kHealthGaugePicture, 306, 26, 1, 0, 0,
                   [](Draw& d, int) { gauge_fill(d, kGaugeWidth, kHealthGaugeHeight, {64, 196, 84, 255}); }));
  book.add(picture(kHealthLossPicture, 306, 26, 1, 0, 0,
                   [](Draw& d, int) { gauge_fill(d, kGaugeWidth, kHealthGaugeHeight, {214, 40, 36, 255}); }));
  book.add(picture(kManaGaugePicture, 306, 18, 1, 0, 0,
                   [](Draw& d, int) { gauge_fill(d, kGaugeWidth, kManaGaugeHeight, {60, 130, 236, 255}); }));
  book.add(picture(kManaLossPicture, 306, 18, 1, 0, 0,
                   [](Draw& d, int) { gauge_fill(d, kGaugeWidth, kManaGaugeHeight, {214, 40, 36, 255}); }));
  book.add(picture(kStatusPanelPicture, 272, 150, 1, 0, 0, [](Draw& d, int) { paint_status_panel(d); }));
  book.add(picture(kFacePicture, 100, 112, 2, 0, 0, paint_face));
  // A light veil of the panel's teal over the share still to earn: it tells the share apart
  // without greying the face out.
  book.add(picture(kExpShadePicture, 100, 106, 1, 0, 0,
                   [](Draw& d, int) { d.round_rect({2, 0, 98, 106}, 12, {10, 30, 50, 255}, 0.3); }));
  book.add(picture(kHandPicture, 72, 64, 1, 8, 32, [](Draw& d, int) { paint_hand(d); }));
  book.add(picture(kCountdownPicture, 200, 160, 2 * kCountdownSeconds, 100, 80, paint_countdown));
  book.add(picture(kNexusPicture, 100, 100, 2, 50, 50, paint_nexus));
  book.add(picture(kElixirIconsPicture, 50, 50, 8, 0, 0, [](Draw& d, int f) {
    const IconLook& k = kElixirs[static_cast<std::size_t>(f % 4)];
    icon_plate(d, kBuffIconSize, k.plate, k.glyph, k.mark, f >= 4);
  }));
  book.add(picture(kBoostIconsPicture, 50, 50, 6, 0, 0, [](Draw& d, int f) {
    const IconLook& k = kBoosts[static_cast<std::size_t>(f % 3)];
    icon_plate(d, kBuffIconSize, k.plate, k.glyph, k.mark, f >= 3);
  }));
  book.add(picture(kElixirAurasPicture, 240, 240, 2, 120, 120, paint_aura));
  book.add(picture(kSpellButtonsPicture, 100, 100, 6, 50, 50, [](Draw& d, int f) {
    const IconLook& k = kSpells[static_cast<std::size_t>(f) % kSpells.size()];
    icon_plate(d, 100, k.plate, k.glyph, k.mark, false);
    d.circle(50, 50, 49, kGoldRim, 1, true, 3);
  }));
  book.add(picture(kPauseButtonPicture, 80, 80, 2, 40, 40, [](Draw& d, int f) {
    paint::button_plate(d, {4, 4, 76, 76}, {52, 92, 100, 255}, f == 1, {}, "⏸️");
  }));
}

}  // namespace vm
