// The crafted skills' pictures: the four skill buttons, the beam's lane mark, launcher,
// column and flash, the storm bolt, the slowing field, the portal with its glow and spawn
// pulse, the Quorlling and its burst. Several are drawn many times their size (the field
// 20 times), so they are soft shapes that scale up well. Sizes and boxes:
// docs/pictures.md.
#include "battle/hero_pictures.h"

#include <array>
#include <cmath>

#include "platform/draw.h"
#include "platform/paint_kit.h"

namespace vm {

namespace {

// The beam's icon: a bright column rising from a ring.
void beam_icon(Draw& d, double cx, double cy, double s) {
  d.ellipse(cx, cy + s * 0.32, s * 0.3, s * 0.1, {255, 240, 150, 255}, 0.9, true);
  d.round_rect({cx - s * 0.13, cy - s * 0.42, cx + s * 0.13, cy + s * 0.32}, s * 0.1,
               {255, 220, 90, 255}, 0.6);
  d.round_rect({cx - s * 0.06, cy - s * 0.42, cx + s * 0.06, cy + s * 0.32}, s * 0.05, kWhite);
}

// The skill buttons: 0 beam, 1 storm, 2 field, 3 portal.
void paint_skill_button(Draw& d, int frame) {
  static constexpr std::array<Color, 4> kPlates = {{
      {220, 160, 30, 255}, {50, 110, 210, 255}, {120, 70, 200, 255}, {90, 30, 130, 255}}};
  Rect r{2, 2, 58, 58};
  paint::button_plate(d, r, kPlates[static_cast<std::size_t>(frame % 4)], false);
  switch (frame % 4) {
    case 0: beam_icon(d, 30, 28, 44); break;
    case 1: d.glyph("⛈️", 30, 28, 36); break;
    case 2: d.glyph("🌀", 30, 28, 36); break;
    default: d.glyph("👾", 30, 28, 34); break;
  }
}

// A lane of the beam's picker (drawn 17 by 77 times, white, faint).
void paint_beam_lane(Draw& d, int) { d.fill_rect({0, 0, 10, 10}, kWhite); }

// The launcher (drawn 7 to 8 times): a turning rune circle.
void paint_beam(Draw& d, int) {
  Color gold{255, 220, 90, 255};
  d.circle(10, 10, 9.5, gold, 0.25);
  d.circle(10, 10, 9, gold, 0.9, true, 1.2);
  d.circle(10, 10, 5.5, kWhite, 0.8, true, 0.8);
  for (int i = 0; i < 6; ++i) {
    double a = i * 60.0;
    d.circle(10 + lengthdir_x(7.3, a), 10 + lengthdir_y(7.3, a), 1.1, kWhite, 0.9);
  }
  std::array<Point, 3> tri = {{{10, 5}, {14.3, 12.5}, {5.7, 12.5}}};
  d.polygon(tri, gold, 0.8, true);
}

// The beam column (origin at its foot): a white core in a golden glow, fading at the top.
void paint_beam1(Draw& d, int) {
  d.gradient_rect({0, 0, 20, 120}, {255, 200, 60, 0}, {255, 200, 60, 255}, 0.5);
  d.gradient_rect({4, 0, 16, 120}, {255, 240, 160, 40}, {255, 240, 160, 255}, 0.8);
  d.gradient_rect({8, 0, 12, 120}, {255, 255, 255, 80}, {255, 255, 255, 255}, 1);
}

void paint_beam_eff(Draw& d, int) {
  d.circle(10, 10, 9.5, {255, 230, 120, 255}, 0.45);
  d.circle(10, 10, 6, {255, 255, 230, 255}, 0.7);
  d.circle(10, 10, 3, kWhite);
}

// A storm bolt, drawn lying with its tip to the left; turned 90 degrees it falls tip first.
void paint_storm(Draw& d, int) {
  std::array<Point, 7> bolt = {{{0, 7}, {8, 2}, {9, 5.5}, {20, 0}, {12, 8.5}, {11, 6}, {2, 12}}};
  d.polygon(bolt, {140, 200, 255, 255}, 0.5);
  std::array<Point, 7> core = {{{1, 7}, {8, 3.5}, {9, 6.2}, {18, 1.5}, {11.5, 8}, {10.5, 5.8}, {3, 10.5}}};
  d.polygon(core, {240, 250, 255, 255});
}

// The slowing field (drawn 20 times, over the whole field): rings of violet haze.
void paint_move(Draw& d, int) {
  for (int i = 0; i < 5; ++i) {
    double r = 17.5 - i * 3.4;
    d.circle(18, 18, r, {150, 90, 255, 255}, 0.12 + 0.03 * i);
    d.circle(18, 18, r, {200, 170, 255, 255}, 0.25, true, 0.4);
  }
  for (int i = 0; i < 4; ++i) {
    double a = i * 90.0;
    d.line(18 + lengthdir_x(4, a), 18 + lengthdir_y(4, a), 18 + lengthdir_x(16, a + 35),
           18 + lengthdir_y(16, a + 35), {220, 200, 255, 255}, 0.6, 0.35);
  }
}

// The portal: a dark swirl in a violet ring.
void paint_quorl(Draw& d, int) {
  d.ellipse(55, 55, 50, 50, {40, 0, 70, 255}, 0.85);
  for (int i = 0; i < 6; ++i) {
    double r = 46 - i * 7;
    d.circle(55, 55, r, i % 2 ? Color{180, 90, 255, 255} : Color{110, 40, 200, 255}, 0.8, true, 3);
  }
  for (int i = 0; i < 8; ++i) {
    double a = i * 45.0;
    d.line(55 + lengthdir_x(8, a), 55 + lengthdir_y(8, a), 55 + lengthdir_x(44, a + 50),
           55 + lengthdir_y(44, a + 50), {230, 190, 255, 255}, 2, 0.6);
  }
  d.circle(55, 55, 9, {250, 230, 255, 255}, 0.9);
}

void paint_quorl_glow(Draw& d, int) {
  std::array<Point, 16> star;
  for (int i = 0; i < 16; ++i) {
    double r = i % 2 ? 34 : 54;
    star[static_cast<std::size_t>(i)] = {55 + lengthdir_x(r, i * 22.5), 55 + lengthdir_y(r, i * 22.5)};
  }
  d.polygon(star, {170, 90, 255, 255}, 0.3);
  d.circle(55, 55, 40, {200, 140, 255, 255}, 0.2);
}

void paint_quorl_eff(Draw& d, int) {
  d.circle(55, 55, 50, {220, 170, 255, 255}, 0.9, true, 5);
  for (int i = 0; i < 6; ++i) {
    double a = i * 60.0;
    d.circle(55 + lengthdir_x(50, a), 55 + lengthdir_y(50, a), 6, kWhite, 0.9);
  }
}

// A Quorlling: four frames of a waddle.
void paint_quorler(Draw& d, int frame) {
  paint::Pose pose;
  pose.kind = paint::PoseKind::Walk;
  pose.frame = frame;
  pose.frames = 4;
  paint::FigureStyle style;
  style.plate = Color{150, 60, 220, 255};
  paint::emoji_figure(d, "👾", {2, 2, 70, 72}, pose, style);
}

void paint_quorl_atk(Draw& d, int) {
  d.circle(7, 7, 6.8, {150, 60, 230, 255}, 0.45);
  d.circle(7, 7, 4.5, {200, 130, 255, 255}, 0.85);
  d.circle(7, 7, 2, kWhite);
}

}  // namespace

void add_skill_pictures(PictureBook& book) {
  add_picture(book, "skill_button", 4, 60, 60, 30, 30, {0, 0, 60, 60}, paint_skill_button);
  add_picture(book, "beam_lane", 1, 10, 10, 0, 0, {0, 0, 10, 10}, paint_beam_lane);
  add_picture(book, "beam", 1, 20, 20, 10, 10, {0, 0, 20, 20}, paint_beam);
  add_picture(book, "beam1", 1, 20, 120, 10, 120, {0, 0, 20, 120}, paint_beam1);
  add_picture(book, "beam_eff", 1, 20, 20, 10, 10, {0, 0, 20, 20}, paint_beam_eff);
  add_picture(book, "storm", 1, 20, 12, 10, 6, {0, 0, 20, 12}, paint_storm);
  add_picture(book, "move", 1, 36, 36, 18, 18, {0, 0, 36, 36}, paint_move);
  add_picture(book, "quorl", 1, 110, 110, 55, 55, {10, 10, 100, 100}, paint_quorl);
  add_picture(book, "quorl_glow", 1, 110, 110, 55, 55, {0, 0, 110, 110}, paint_quorl_glow);
  add_picture(book, "quorl_eff", 1, 110, 110, 55, 55, {0, 0, 110, 110}, paint_quorl_eff);
  add_picture(book, "quorler", 4, 72, 74, 36, 37, {14, 10, 58, 72}, paint_quorler);
  add_picture(book, "quorl_atk", 1, 14, 14, 7, 7, {0, 0, 14, 14}, paint_quorl_atk);
}

}  // namespace vm
