// The hero's pictures: Kobbin in his ten skins and his weapon, his shots, the attack, auto-
// fire, trap and no-charge buttons with the attack ring, the traps and spores, the death and
// low-health overlays and the level-up mark. Sizes and boxes: docs/pictures.md.
#include "battle/hero_pictures.h"

#include <array>
#include <cmath>
#include <string_view>

#include "game/character_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"

namespace vm {

namespace {

using paint::FigureStyle;
using paint::Pose;
using paint::PoseKind;

const CharacterLook& skin_of(int skin) { return character_look(Character::Kobbin, skin); }

// Kobbin: frame 2s rest, 2s + 1 attack (the kick of his shot; the gun shows its flash).
void paint_kobbin(Draw& d, int frame) {
  const CharacterLook& s = skin_of(frame / 2);
  Pose pose;
  pose.kind = frame % 2 ? PoseKind::Shoot : PoseKind::Idle;
  pose.facing_x = 0;
  pose.facing_y = -1;
  FigureStyle style;
  style.front_flash = false;
  style.plate = s.plate;
  style.mark = s.mark;
  style.tint = s.tint;
  paint::emoji_figure(d, s.glyph, {5, 2, 105, 110}, pose, style);
}

// The weapon points right (the picture turns to the shot's direction); its grip is the
// origin. The attack frame adds a muzzle flash.
void paint_gun(Draw& d, int frame) {
  const CharacterLook& s = skin_of(frame / 2);
  Color body = paint::shade(s.plate, 0.8);
  d.round_rect({14, 6, 58, 18}, 5, paint::shade(body, 0.45));
  d.round_rect({15, 7, 57, 16}, 4, body);
  d.round_rect({18, 8, 54, 11}, 2, paint::shade(body, 1.5), 0.7);
  d.circle(57, 12, 4, s.shot);
  d.round_rect({8, 10, 22, 24}, 4, paint::shade(body, 0.35));
  if (frame % 2) {
    d.circle(64, 12, 6, kWhite, 0.9);
    d.circle(64, 12, 9, s.shot, 0.5);
  }
}

// The shots, pointing right: a glowing pellet with a tail in the skin's colour, or the
// star, flame, bat or spark the skin throws.
void paint_kb_bullet(Draw& d, int frame) {
  const CharacterLook& s = skin_of(frame);
  const double c = 12;
  switch (s.shot_form) {
    case ShotForm::Star: {
      std::array<Point, 8> star;
      for (int i = 0; i < 8; ++i) {
        double r = i % 2 ? 4 : 11;
        star[static_cast<std::size_t>(i)] = {c + lengthdir_x(r, i * 45.0), c + lengthdir_y(r, i * 45.0)};
      }
      d.polygon(star, s.shot);
      d.polygon(star, paint::shade(s.shot, 0.4), 1, true);
      d.circle(c, c, 2.5, paint::shade(s.shot, 0.4));
      return;
    }
    case ShotForm::Flame: d.glyph("🔥", c, c, 22, -90); return;
    case ShotForm::Bat: d.glyph("🦇", c, c, 20); return;
    case ShotForm::Spark: d.glyph("⚡", c, c, 22, -90); return;
    case ShotForm::Pellet: break;
  }
  d.ellipse(c - 3, c, 9, 4, s.shot, 0.35);
  d.circle(c + 2, c, 8, s.shot, 0.45);
  d.circle(c + 2, c, 5.5, s.shot);
  d.circle(c + 3, c - 1.5, 2.2, kWhite, 0.9);
}

// The attack button: frame 3 ready (a bright red plate with the aiming mark), frames 0 to
// 2 cooling down (the same, dimmed).
void paint_bullet_sys(Draw& d, int frame) {
  bool ready = frame == 3;
  Color plate = ready ? Color{220, 60, 50, 255} : Color{110, 100, 100, 255};
  d.circle(50, 52, 46, paint::shade(plate, 0.45));
  d.circle(50, 48, 46, paint::shade(plate, 1.25));
  d.circle(50, 50, 42, plate);
  d.ellipse(50, 32, 28, 14, kWhite, ready ? 0.22 : 0.1);
  d.glyph("🎯", 50, 46, 50, 0, ready ? kWhite : Color{150, 150, 150, 255});
  paint::label(d, 50, 82, "ATTACK", FontRole::Small, ready ? kWhite : Color{200, 200, 200, 255});
}

// The ring under the chosen button: a gold ring of dashes, so its turning shows.
void paint_atk_btn_eff(Draw& d, int) {
  d.circle(55, 55, 52, {255, 210, 60, 255}, 0.25, false);
  for (int i = 0; i < 12; ++i) {
    double a = i * 30.0, b = a + 18;
    d.line(55 + lengthdir_x(51, a), 55 + lengthdir_y(51, a), 55 + lengthdir_x(51, b),
           55 + lengthdir_y(51, b), {255, 230, 120, 255}, 4);
  }
}

// Auto-fire: frame 0 off (grey), frame 1 on (green).
void paint_auto_btn(Draw& d, int frame) {
  paint::button_plate(d, {2, 2, 62, 62}, frame ? Color{40, 170, 70, 255} : Color{90, 100, 105, 255},
                      false);
  d.glyph("🔁", 32, 26, 26);
  paint::label(d, 32, 49, "AUTO", FontRole::Small);
}

void paint_auto_glow(Draw& d, int) {
  std::array<Point, 16> star;
  for (int i = 0; i < 16; ++i) {
    double r = i % 2 ? 26 : 40;
    star[static_cast<std::size_t>(i)] = {40 + lengthdir_x(r, i * 22.5), 40 + lengthdir_y(r, i * 22.5)};
  }
  d.polygon(star, {120, 255, 140, 255}, 0.45);
  d.circle(40, 40, 30, {200, 255, 200, 255}, 0.3);
}

// The trap button: frame 1 ready (green plate, mushroom), frame 2 greyed; frame 0 unused.
void paint_skicon_r(Draw& d, int frame) {
  bool grey = frame == 2;
  Color plate = grey ? Color{100, 105, 100, 255} : Color{60, 160, 70, 255};
  d.circle(50, 52, 46, paint::shade(plate, 0.45));
  d.circle(50, 48, 46, paint::shade(plate, 1.25));
  d.circle(50, 50, 42, plate);
  d.ellipse(50, 32, 28, 14, kWhite, grey ? 0.1 : 0.22);
  d.glyph("🍄", 50, 46, 48, 0, grey ? Color{140, 140, 140, 255} : kWhite);
  paint::label(d, 50, 82, "TRAP", FontRole::Small, grey ? Color{200, 200, 200, 255} : kWhite);
}

// The no-charge toggle: frame 0 a tap without a charge keeps trap mode (locked), frame 1
// it leaves trap mode (open).
void paint_trans_btn(Draw& d, int frame) {
  paint::button_plate(d, {2, 2, 78, 46}, frame ? Color{200, 140, 40, 255} : Color{70, 110, 120, 255},
                      false);
  d.glyph(frame ? "🔓" : "🔒", 20, 22, 24);
  d.glyph("🍄", 54, 22, 22);
}

// The traps: the mushroom in the skin's colours (the classic one in its own); frame = the
// worn skin.
void paint_mushroom(Draw& d, int frame) {
  const CharacterLook& s = skin_of(frame);
  d.circle(30, 36, 20, s.plate, 0.35);
  d.circle(30, 36, 20, paint::shade(s.plate, 0.6), 0.8, true, 2);
  for (int k = 0; k < 8; ++k)
    d.glyph("🍄", 30 + lengthdir_x(2, k * 45.0), 30 + lengthdir_y(2, k * 45.0), 40, 0, kBlack, 0.25);
  d.glyph("🍄", 30, 30, 40, 0, frame == 0 ? kWhite : paint::shade(s.shot, 1.3));
  if (!s.mark.empty()) d.glyph(s.mark, 46, 14, 16);
}

// A spore: a small glowing seed with a tail, pointing right.
void paint_mushroom_add(Draw& d, int) {
  d.ellipse(5, 7, 5, 2.5, {255, 240, 180, 255}, 0.4);
  d.circle(9, 7, 4.5, {250, 200, 90, 255});
  d.circle(9.5, 6, 2, kWhite, 0.9);
}

// The death overlay: the field washed pale and a gravestone where the hero stood.
void paint_death(Draw& d, int) {
  d.fill_rect({0, 0, 720, 1280}, {210, 220, 225, 255}, 0.45);
  d.gradient_rect({0, 0, 720, 400}, {20, 30, 35, 255}, {20, 30, 35, 0}, 0.25);
  paint::shadow(d, 360, 972, 110, 30, 0.7);
  d.glyph("🪦", 360, 920, 96);
  d.glyph("💫", 400, 860, 40);
}

// The low-health overlay: red at the screen's edges, clear in the middle (drawn 10 times).
void paint_damage(Draw& d, int) {
  for (int i = 0; i < 8; ++i) {
    double t = i;
    double a = 0.5 * (1 - t / 8);
    Color red{230, 20, 20, 255};
    d.fill_rect({0, t, 72, t + 1}, red, a);
    d.fill_rect({0, 127 - t, 72, 128 - t}, red, a);
    d.fill_rect({t, 0, t + 1, 128}, red, a);
    d.fill_rect({71 - t, 0, 72 - t, 128}, red, a);
  }
}

void paint_lveff(Draw& d, int) {
  TextStyle st = paint::label_style(FontRole::Headline, {255, 250, 120, 255});
  st.gradient_to = Color{255, 150, 20, 255};
  st.size = 40;
  d.text(130, 32, "LEVEL UP!", st);
  d.glyph("✨", 14, 20, 24);
  d.glyph("✨", 246, 44, 24);
}

}  // namespace

void add_hero_pictures(PictureBook& book) {
  if (!book.find("shadow")) paint::add_shadow_picture(book);
  add_picture(book, "kobbin", 20, 110, 112, 55, 56, {28, 12, 82, 110}, paint_kobbin);
  add_picture(book, "gun", 20, 72, 26, 14, 13, {8, 4, 64, 22}, paint_gun);
  add_picture(book, "kb_bullet1", 10, 24, 24, 12, 12, {6, 6, 18, 18}, paint_kb_bullet);
  add_picture(book, "bullet_sys", 4, 100, 100, 50, 50, {0, 0, 100, 100}, paint_bullet_sys);
  add_picture(book, "atk_btn_eff", 1, 110, 110, 55, 55, {0, 0, 110, 110}, paint_atk_btn_eff);
  add_picture(book, "auto_btn", 2, 64, 64, 32, 32, {0, 0, 64, 64}, paint_auto_btn);
  add_picture(book, "auto_glow", 1, 80, 80, 40, 40, {0, 0, 80, 80}, paint_auto_glow);
  add_picture(book, "skicon_r", 3, 100, 100, 50, 50, {0, 0, 100, 100}, paint_skicon_r);
  add_picture(book, "trans_btn", 2, 80, 48, 40, 24, {0, 0, 80, 48}, paint_trans_btn);
  add_picture(book, "mushroom", 10, 60, 60, 30, 30, {10, 12, 50, 56}, paint_mushroom);
  add_picture(book, "mushroom_add", 1, 14, 14, 7, 7, {2, 2, 12, 12}, paint_mushroom_add);
  add_picture(book, "death", 1, 720, 1280, 360, 640, {0, 0, 720, 1280}, paint_death);
  add_picture(book, "damage", 1, 72, 128, 36, 64, {0, 0, 72, 128}, paint_damage);
  add_picture(book, "lveff", 1, 260, 64, 130, 32, {0, 0, 260, 64}, paint_lveff);
}

}  // namespace vm
