// The allies' and the tower's pictures: Quessa in her nine skins with her bow, arrows and
// splinters; Pelloc in his six skins, his bomb, its target mark and his three blasts; the
// tower and its shot. Sizes and boxes: docs/pictures.md.
#include "battle/hero_pictures.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "game/character_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"

namespace vm {

namespace {

using paint::FigureStyle;
using paint::Pose;
using paint::PoseKind;

const CharacterLook& quessa(int skin) { return character_look(Character::Quessa, skin); }
const CharacterLook& pelloc(int skin) { return character_look(Character::Pelloc, skin); }

// Quessa: frame 2s rest, 2s + 1 the shot (the kick of the bow, which shows the shot).
void paint_quessa(Draw& d, int frame) {
  const CharacterLook& s = quessa(frame / 2);
  Pose pose;
  pose.kind = frame % 2 ? PoseKind::Shoot : PoseKind::Idle;
  pose.facing_y = -1;
  FigureStyle style;
  style.front_flash = false;
  style.plate = s.plate;
  style.mark = s.mark;
  style.tint = s.tint;
  paint::emoji_figure(d, s.glyph, {4, 2, 96, 100}, pose, style);
}

// The bow, drawn pointing right (it turns to the shot's direction): a curved limb and its
// string, drawn back in the attack frame.
void paint_quessa_gun(Draw& d, int frame) {
  const CharacterLook& s = quessa(frame / 2);
  Color wood = paint::shade(s.plate, 0.7);
  std::array<Point, 9> limb;
  for (int i = 0; i < 9; ++i) {
    double a = -65 + i * 16.25;
    limb[static_cast<std::size_t>(i)] = {12 + lengthdir_x(16, a), 20 + lengthdir_y(16, a)};
  }
  for (std::size_t i = 0; i + 1 < limb.size(); ++i) {
    d.line(limb[i].x, limb[i].y, limb[i + 1].x, limb[i + 1].y, paint::shade(wood, 0.45), 5);
    d.line(limb[i].x, limb[i].y, limb[i + 1].x, limb[i + 1].y, wood, 3);
  }
  double pull = frame % 2 ? 6 : 12;
  d.line(limb.front().x, limb.front().y, pull, 20, {245, 245, 235, 255}, 1.2);
  d.line(limb.back().x, limb.back().y, pull, 20, {245, 245, 235, 255}, 1.2);
}

// An arrow pointing right: its head glowing in the skin's shot colour, its fletching in the
// plate's.
void paint_quessa_bullet(Draw& d, int frame) {
  const CharacterLook& s = quessa(frame);
  d.line(3, 6, 24, 6, {120, 80, 40, 255}, 2.5);
  std::array<Point, 3> head = {{{30, 6}, {22, 1}, {22, 11}}};
  d.polygon(head, s.shot);
  d.polygon(head, paint::shade(s.shot, 0.5), 1, true);
  std::array<Point, 4> fletch = {{{2, 1}, {8, 6}, {2, 11}, {5, 6}}};
  d.polygon(fletch, s.plate);
  d.circle(28, 6, 4, s.shot, 0.35);
}

// A splinter: a bright shard pointing right.
void paint_quessa_splinter(Draw& d, int frame) {
  const CharacterLook& s = quessa(frame);
  std::array<Point, 4> shard = {{{16, 4}, {6, 0}, {0, 4}, {6, 8}}};
  d.polygon(shard, paint::shade(s.shot, 1.2));
  d.polygon(shard, paint::shade(s.shot, 0.45), 1, true);
}

// Pelloc's idle: four frames of a slow breathe; his attack: a throw up and to the left, its
// kick and a puff in his shot colour.
void paint_pelloc(Draw& d, int skin, PoseKind kind, int frame, int frames) {
  const CharacterLook& s = pelloc(skin);
  Pose pose;
  pose.kind = kind;
  pose.frame = frame;
  pose.frames = frames;
  pose.facing_x = -0.5;
  pose.facing_y = -1;
  FigureStyle style;
  style.plate = s.plate;
  style.mark = s.mark;
  style.tint = s.tint;
  style.mirror = true;  // he faces into the field, to the left
  style.accent = s.shot;
  paint::emoji_figure(d, s.glyph, {4, 2, 96, 100}, pose, style);
}

// The bomb in a glow of the skin's shot colour.
void paint_pelloc_bomb(Draw& d, int frame) {
  const CharacterLook& s = pelloc(frame);
  d.circle(20, 22, 15, s.shot, 0.5);
  for (int k = 0; k < 8; ++k)
    d.glyph("💣", 20 + lengthdir_x(1.5, k * 45.0), 20 + lengthdir_y(1.5, k * 45.0), 32, 0, kBlack, 0.25);
  d.glyph("💣", 20, 20, 32);
}

// The target mark (drawn tinted black at half opacity): a ring with a cross.
void paint_pelloc_mark(Draw& d, int frame) {
  (void)frame;
  d.circle(30, 30, 27, kWhite, 0.8, true, 3);
  d.circle(30, 30, 16, kWhite, 0.6, true, 2);
  d.circle(30, 30, 27, kWhite, 0.25);
  d.line(30, 2, 30, 58, kWhite, 2, 0.8);
  d.line(2, 30, 58, 30, kWhite, 2, 0.8);
}

// The blasts: eight frames of a burst growing and fading; fire for skins 0 to 2, lightning
// for 3 and 4, a royal burst for 5.
void paint_pelloc_blast(Draw& d, int kind, int frame) {
  static constexpr std::array<std::array<Color, 3>, 3> kColours = {{
      {{{255, 240, 150, 255}, {255, 140, 30, 255}, {200, 40, 20, 255}}},
      {{{230, 250, 255, 255}, {110, 200, 255, 255}, {60, 60, 220, 255}}},
      {{{255, 250, 210, 255}, {240, 190, 60, 255}, {150, 40, 180, 255}}},
  }};
  const auto& c = kColours[static_cast<std::size_t>(kind)];
  double t = (frame + 1) / 8.0;
  double fade = frame < 5 ? 1.0 : 1.0 - (frame - 4) / 4.5;
  double r = 10 + 19 * std::sqrt(t);
  d.circle(30, 30, r, c[2], 0.55 * fade);
  d.circle(30, 30, r * 0.78, c[1], 0.75 * fade);
  d.circle(30, 30, r * 0.5, c[0], 0.9 * fade);
  for (int i = 0; i < 10; ++i) {
    double a = i * 36.0 + frame * 7;
    double r1 = r * 0.7, r2 = r * (i % 2 ? 1.0 : 1.12);
    d.line(30 + lengthdir_x(r1, a), 30 + lengthdir_y(r1, a), 30 + lengthdir_x(r2, a),
           30 + lengthdir_y(r2, a), c[0], 2, 0.8 * fade);
  }
}

// The tower: a stone tower with a crystal that lights up as it fires (frame 1).
void paint_tower(Draw& d, int frame) {
  paint::shadow(d, 45, 124, 80, 14);
  Color stone{150, 145, 140, 255};
  std::array<Point, 4> body = {{{20, 124}, {70, 124}, {62, 44}, {28, 44}}};
  d.polygon(body, stone);
  d.polygon(body, paint::shade(stone, 0.5), 1, true);
  for (int row = 0; row < 4; ++row) {
    double y = 56 + row * 17;
    d.line(24, y, 66, y, paint::shade(stone, 0.7), 1.5);
  }
  d.round_rect({32, 96, 58, 124}, 10, {70, 50, 40, 255});
  d.round_rect({18, 32, 72, 48}, 3, paint::shade(stone, 1.15));
  for (int i = 0; i < 4; ++i) d.fill_rect({18.0 + i * 15, 24, 27.0 + i * 15, 34}, paint::shade(stone, 1.15));
  Color glow = frame ? Color{120, 255, 255, 255} : Color{60, 170, 200, 255};
  if (frame) d.circle(45, 18, 18, glow, 0.45);
  std::array<Point, 4> gem = {{{45, 2}, {55, 18}, {45, 32}, {35, 18}}};
  d.polygon(gem, glow);
  d.polygon(gem, paint::shade(glow, 0.5), 1, true);
  d.line(45, 4, 40, 16, kWhite, 2, 0.7);
}

// The tower's shot: a cyan bolt pointing right.
void paint_tower_bullet(Draw& d, int) {
  d.ellipse(12, 7, 12, 5, {0, 255, 255, 255}, 0.35);
  d.ellipse(15, 7, 9, 3.5, {0, 230, 255, 255});
  d.ellipse(18, 7, 5, 2, kWhite);
}

}  // namespace

void add_ally_pictures(PictureBook& book) {
  add_picture(book, "chmp1_quessa", 18, 100, 104, 50, 52, {28, 12, 72, 102}, paint_quessa);
  add_picture(book, "chmp1_quessa_gun", 18, 32, 40, 12, 20, {0, 0, 32, 40}, paint_quessa_gun);
  add_picture(book, "chmp1_quessa_bullet", 9, 32, 12, 16, 6, {4, 1, 30, 11}, paint_quessa_bullet);
  add_picture(book, "chmp1_quessa_bullet1", 9, 16, 8, 8, 4, {0, 0, 16, 8}, paint_quessa_splinter);
  for (int skin = 0; skin < 6; ++skin)
    add_picture(book, "chmp2_pelloc_idle" + std::to_string(skin), 4, 100, 104, 50, 52,
                {28, 12, 72, 102},
                [skin](Draw& d, int f) { paint_pelloc(d, skin, PoseKind::Idle, f, 4); });
  add_picture(book, "chmp2_pelloc_attack", 6, 100, 104, 50, 52, {28, 12, 72, 102},
              [](Draw& d, int f) { paint_pelloc(d, f, PoseKind::Shoot, 0, 1); });
  add_picture(book, "chmp2_pelloc_bullet", 6, 40, 40, 20, 20, {6, 6, 34, 34}, paint_pelloc_bomb);
  add_picture(book, "chmp2_screen", 6, 60, 60, 30, 30, {0, 0, 60, 60}, paint_pelloc_mark);
  for (int kind = 0; kind < 3; ++kind)
    add_picture(book, "chmp2_pelloc_r" + std::to_string(kind), 8, 60, 60, 30, 30, {6, 6, 54, 54},
                [kind](Draw& d, int f) { paint_pelloc_blast(d, kind, f); });
  add_picture(book, "tower", 2, 90, 130, 45, 65, {18, 0, 72, 126}, paint_tower);
  add_picture(book, "tower_bullet", 1, 28, 14, 14, 7, {4, 2, 26, 12}, paint_tower_bullet);
}

}  // namespace vm
