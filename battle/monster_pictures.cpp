// Monster pictures (see monster_pictures.h). Each creature is one Noto Color Emoji glyph
// posed by the paint kit (idle breathes, walk sways and bobs, attack lunges and flashes,
// hurt tints red and shakes) with a plate, tint and mark of its kind; the chapter kinds
// carry a rank star, the final boss a crown and a burning aura.
#include "battle/monster_pictures.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/zek_icon.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

using paint::PoseKind;
using S = MonsterSize;

constexpr Color kNoTint = kWhite;

constexpr Color rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

using G = MonsterGear;

// Neighbours in the gallery and in a chapter's waves differ in glyph and colour key; kinds of
// one family (the three wild cattle, the two masks, the dragons) also in mark, facing and gear.
// clang-format off
const std::array<MonsterAppearance, 57> kLooks = {{
    {1, "👹", rgb(120, 20, 30), kNoTint, "", S::Strong, false, G::Club},
    {2, "🐀", std::nullopt, rgb(235, 225, 210), "", S::Small},
    {3, "🐸", std::nullopt, kNoTint, "💧", S::Small},
    {4, "🐍", std::nullopt, kNoTint, "", S::Normal},
    {5, "🐗", rgb(130, 140, 60), kNoTint, "", S::Strong},
    {6, "🐻", rgb(225, 170, 60), kNoTint, "🍯", S::Strong},
    {7, "🐺", rgb(60, 70, 150), kNoTint, "🌙", S::Strong},
    {8, "🦏", rgb(205, 140, 70), kNoTint, "", S::Strong},
    {9, "🐊", rgb(40, 110, 160), kNoTint, "", S::Strong},
    {10, "🦍", rgb(120, 80, 140), kNoTint, "", S::Strong},
    {11, "🐃", rgb(30, 150, 210), kNoTint, "", S::Strong, false, G::Ripples},
    {12, "🐅", rgb(50, 130, 70), kNoTint, "", S::Strong},
    {13, "🦁", rgb(180, 45, 40), kNoTint, "", S::Strong},
    {14, "🐢", std::nullopt, kNoTint, "", S::Normal},
    {15, "🦇", std::nullopt, kNoTint, "", S::Small},
    {16, "🐝", std::nullopt, kNoTint, "", S::Small},
    {17, "🦂", std::nullopt, kNoTint, "", S::Normal},
    {18, "🐘", std::nullopt, kNoTint, "", S::Normal},
    {19, "🦑", rgb(70, 130, 210), kNoTint, "", S::Normal},
    {20, "🦎", std::nullopt, kNoTint, "", S::Small},
    {21, "🦀", std::nullopt, kNoTint, "", S::Normal},
    {22, "🐜", std::nullopt, kNoTint, "", S::Small},
    {23, "🪲", std::nullopt, kNoTint, "", S::Normal},
    {25, "🧙", std::nullopt, kNoTint, "🔮", S::Normal},
    {26, "🧟", rgb(110, 70, 130), kNoTint, "🪦", S::Normal},
    {27, "🧌", rgb(90, 100, 125), kNoTint, "", S::Normal, false, G::Club},
    {28, "👺", rgb(70, 160, 90), kNoTint, "🍃", S::Chapter, true, G::Wings},
    {29, "💀", rgb(205, 195, 160), kNoTint, "🦴", S::Chapter},
    {30, "🧜", rgb(0, 128, 255), kNoTint, "💧", S::Chapter},
    {31, "🧛", rgb(130, 20, 30), kNoTint, "🩸", S::Chapter},
    {32, "🦅", rgb(120, 170, 225), kNoTint, "💨", S::Chapter},
    {33, "👻", rgb(150, 90, 220), kNoTint, "🌀", S::Chapter},
    {34, "🐄", rgb(185, 55, 30), kNoTint, "🔔", S::Chapter, true},
    {35, "🦣", rgb(170, 210, 240), kNoTint, "🧊", S::Chapter},
    {36, "🐆", rgb(230, 200, 60), kNoTint, "", S::Chapter},
    {37, "🦓", rgb(205, 205, 205), kNoTint, "⚡", S::Chapter},
    {38, "🦘", rgb(215, 170, 110), kNoTint, "", S::Chapter},
    {39, "🦛", rgb(175, 110, 155), kNoTint, "", S::Chapter},
    {40, "🦖", rgb(60, 165, 60), kNoTint, "💢", S::Chapter},
    {41, "🦈", rgb(40, 70, 150), kNoTint, "🌊", S::Chapter},
    {42, "🥷", rgb(70, 70, 80), kNoTint, "🎯", S::Chapter},
    {43, "🤖", rgb(145, 165, 185), kNoTint, "🔋", S::Chapter},
    {44, "👽", rgb(120, 220, 80), kNoTint, "🛸", S::Chapter},
    {45, "🗿", rgb(135, 125, 115), kNoTint, "", S::Chapter},
    {46, "👾", rgb(205, 60, 205), kNoTint, "", S::Chapter},
    {47, "🧞", rgb(110, 80, 225), kNoTint, "✨", S::Chapter},
    {48, "🦬", rgb(80, 160, 60), rgb(170, 150, 140), "🌾", S::Chapter},
    {49, "🕷", rgb(85, 40, 105), kNoTint, "", S::Chapter},
    {50, "🦹", rgb(185, 30, 60), kNoTint, "🎭", S::Chapter},
    {51, "🦕", rgb(125, 145, 60), kNoTint, "", S::Chapter},
    {52, "🐙", rgb(50, 165, 185), kNoTint, "🫧", S::Chapter},
    {53, "👿", rgb(150, 0, 40), rgb(125, 50, 95), "👑", S::Boss},
    {1001, "🐉", rgb(230, 50, 10), rgb(255, 200, 170), "🔥", S::Dragon},
    {1002, "🐉", rgb(95, 113, 138), rgb(235, 245, 255), "💨", S::Dragon, true},
    {1003, "🐉", rgb(0, 110, 220), rgb(150, 215, 255), "💧", S::Dragon},
    {1004, "🐉", rgb(139, 97, 63), rgb(235, 205, 150), "🪨", S::Dragon},
    {1005, "🐲", rgb(200, 60, 190), kNoTint, "👑", S::Dragon},
}};
// clang-format on

enum class ShotShape { Bubble, Drop, Needle, Ink, Star, Fireball, Orb, Wisp, Parts, Ring, Pixel, Swirl };

struct ShotLook {
  int kind;
  ShotShape shape;
  Color colour;  // the kind's hit colour
  int frames;
};

// Frames per pose: idle breathes over 4, walk sways over 4, attack is one held frame (a
// lunge, or a shooter's recoil), hurt over 2 (knocked back, then fallen: the dying look).
struct PoseRow {
  PoseKind kind;
  std::string_view suffix;
  int frames;
};
constexpr std::array<PoseRow, 4> kPoses = {{
    {PoseKind::Idle, "_idle", 4},
    {PoseKind::Walk, "_walk", 4},
    {PoseKind::Attack, "_attack", 1},
    {PoseKind::Hurt, "_hurt", 2},
}};

// A five-pointed star, for the chapter kinds' rank and the shots that sparkle.
void star(Draw& d, double cx, double cy, double r, Color c, double alpha = 1) {
  std::array<Point, 10> p;
  for (int i = 0; i < 10; ++i) {
    const double a = 90 + 36.0 * i;
    const double rr = i % 2 ? r * 0.45 : r;
    p[static_cast<std::size_t>(i)] = {cx + lengthdir_x(rr, a), cy + lengthdir_y(rr, a)};
  }
  d.polygon(p, c, alpha);
  d.polygon(p, paint::shade(c, 0.45), alpha, true);
}

// A ring of flame tongues around a figure, swaying with the frame: the final boss's aura
// and the fire dragon's.
void flame_ring(Draw& d, double s, int frame, Color glow, Color a, Color b) {
  const double cx = s / 2, cy = s * 0.55;
  d.circle(cx, cy, s * 0.44, glow, 0.35);
  for (int i = 0; i < 12; ++i) {
    const double ang = i * 30.0 + frame * 7.5;
    const double r1 = s * 0.36, r2 = s * (i % 2 ? 0.47 : 0.5);
    const std::array<Point, 3> tongue = {{
        {cx + lengthdir_x(r1, ang - 11), cy + lengthdir_y(r1, ang - 11)},
        {cx + lengthdir_x(r2, ang), cy + lengthdir_y(r2, ang)},
        {cx + lengthdir_x(r1, ang + 11), cy + lengthdir_y(r1, ang + 11)},
    }};
    d.polygon(tongue, i % 2 ? a : b, 0.8);
  }
}

void boss_aura(Draw& d, double s, int frame) {
  flame_ring(d, s, frame, rgb(90, 0, 20), rgb(255, 90, 20), rgb(255, 190, 40));
}

// The final boss's great bat wings and horns, spread behind its face: a demon lord, not a
// sticker. They follow the pose (the lunge, the recoil, the fall).
// A pair of wings spread behind a figure, membrane and bones: the final boss's bat wings,
// the tengu's crow wings.
void wings(Draw& d, const paint::FigurePlace& f, double spread, Color membrane, Color rim, Color bones) {
  const double up = f.shape.sy, alpha = f.shape.alpha;
  for (int side : {-1, 1}) {
    auto p = [&](double ox, double oy) { return f.at(side * ox * spread, oy * up); };
    const Point shoulder = p(0.22, -0.62);
    const std::array<Point, 9> wing = {{shoulder, p(0.42, -1.0), p(0.62, -1.06), p(0.54, -0.8), p(0.64, -0.62),
                                        p(0.5, -0.48), p(0.56, -0.26), p(0.38, -0.34), p(0.24, -0.3)}};
    d.polygon(wing, membrane, alpha);
    d.polygon(wing, rim, alpha, true);
    for (const Point& tip : {wing[2], wing[4], wing[6]})
      d.line(shoulder.x, shoulder.y, tip.x, tip.y, bones, f.size * 0.025, alpha);
  }
}

void boss_wings(Draw& d, const paint::FigurePlace& f, double alpha) {
  wings(d, f, 1, rgb(45, 5, 30), rgb(190, 30, 50), rgb(120, 20, 40));
  const double up = f.shape.sy;
  for (int side : {-1, 1}) {
    auto p = [&](double ox, double oy) { return f.at(side * ox, oy * up); };
    // A long horn curling out and up from the brow.
    const std::array<Point, 6> horn = {{p(0.16, -0.8), p(0.3, -0.86), p(0.42, -1.02), p(0.4, -1.2),
                                        p(0.33, -1.02), p(0.12, -0.92)}};
    d.polygon(horn, rgb(230, 215, 180), alpha);
    d.polygon(horn, rgb(70, 40, 20), alpha, true);
  }
}

// Its eyes burn through the darkened face.
void boss_eyes(Draw& d, const paint::FigurePlace& f, double alpha) {
  for (int side : {-1, 1}) {
    const Point e = f.at(side * 0.13, -0.42 * f.shape.sy);
    d.ellipse(e.x, e.y, f.size * 0.1, f.size * 0.06, rgb(255, 60, 0), 0.45 * alpha);
    d.ellipse(e.x, e.y, f.size * 0.06, f.size * 0.035, rgb(255, 200, 40), 0.95 * alpha);
    d.ellipse(e.x, e.y, f.size * 0.025, f.size * 0.02, kWhite, alpha);
  }
}

// The dragons share a creature, so each wears its element: the fire dragon breathes fire
// in a ring of flame, the air dragon turns the other way on pale wings in a whirl of wind,
// the water dragon rises from waves, the earth dragon stands among rocks and crags, the
// Elder (a dragon face of its own) blazes with golden rays.
void dragon_aura(Draw& d, double s, int kind, int frame) {
  const double cx = s / 2, cy = s * 0.55;
  switch (kind) {
    case 1001:
      flame_ring(d, s, frame, rgb(120, 20, 0), rgb(255, 60, 0), rgb(255, 170, 30));
      break;
    case 1002: {  // wind: pale wings and streaks circling
      d.circle(cx, cy, s * 0.45, rgb(220, 230, 255), 0.25);
      for (int side : {-1, 1}) {
        const auto p = [&](double ox, double oy) { return Point{cx + side * ox * s, cy + oy * s}; };
        const std::array<Point, 7> wing = {{p(0.08, -0.1), p(0.3, -0.42), p(0.46, -0.4), p(0.4, -0.22),
                                            p(0.46, -0.12), p(0.36, -0.02), p(0.2, 0.04)}};
        d.polygon(wing, rgb(240, 246, 255), 0.9);
        d.polygon(wing, rgb(120, 140, 170), 0.9, true);
        for (int j = 0; j < 3; ++j)
          d.line(cx + side * s * 0.1, cy - s * 0.08, cx + side * s * (0.3 + 0.06 * j), cy - s * (0.36 - 0.12 * j),
                 rgb(150, 170, 200), 2, 0.8);
      }
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 7; ++j) {
          const double a = j * 22.0 + i * 120 + frame * 12;
          const double r = s * (0.38 + 0.035 * i);
          d.circle(cx + lengthdir_x(r, a), cy + lengthdir_y(r, a) * 0.85, s * (0.012 + 0.004 * j),
                   rgb(245, 250, 255), 0.85);
        }
      break;
    }
    case 1003:  // water: a blue swell and bubbles rising
      d.circle(cx, cy, s * 0.45, rgb(0, 120, 220), 0.35);
      d.circle(cx, cy, s * 0.45, rgb(120, 220, 255), 0.8, true, s * 0.02);
      for (int i = 0; i < 9; ++i) {
        const double a = i * 40.0 + 15;
        const double r = s * (0.4 + 0.03 * ((i + frame) % 3));
        d.circle(cx + lengthdir_x(r, a), cy + lengthdir_y(r, a), s * 0.03, rgb(200, 245, 255), 0.7, true, 2);
      }
      break;
    case 1004: {  // earth: crags behind it
      d.circle(cx, cy, s * 0.45, rgb(110, 70, 30), 0.35);
      for (int i = 0; i < 5; ++i) {
        const double bx = s * (0.14 + 0.18 * i), h = s * (0.3 + 0.12 * ((i * 3) % 4));
        const std::array<Point, 3> crag = {{{bx - s * 0.08, s * 0.9}, {bx + s * 0.01, s * 0.9 - h}, {bx + s * 0.08, s * 0.9}}};
        d.polygon(crag, rgb(150, 110, 70), 0.95);
        d.polygon(crag, rgb(70, 45, 25), 0.95, true);
      }
      break;
    }
    default:  // the Elder: golden rays
      d.circle(cx, cy, s * 0.46, rgb(255, 220, 90), 0.3);
      for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 + frame * 5;
        d.line(cx + lengthdir_x(s * 0.3, a), cy + lengthdir_y(s * 0.3, a), cx + lengthdir_x(s * 0.49, a),
               cy + lengthdir_y(s * 0.49, a), rgb(255, 215, 70), s * 0.02, 0.8);
      }
      break;
  }
}

// What stands in front of a dragon: the fire dragon's breath, the water dragon's waves, the
// earth dragon's rocks.
void dragon_front(Draw& d, double s, int kind, int frame, const paint::FigurePlace& f) {
  const double a = f.shape.alpha;
  switch (kind) {
    case 1001: {  // a jet of fire from its jaws
      const Point mouth = f.at(-0.3, -0.78 * f.shape.sy);
      for (int i = 0; i < 3; ++i)
        d.glyph("🔥", mouth.x - s * (0.05 + 0.06 * i), mouth.y + s * (0.04 + 0.05 * i), s * (0.16 - 0.03 * i),
                40 + (frame % 2) * 8, kWhite, a);
      break;
    }
    case 1003:  // waves over its tail
      for (int i = 0; i < 3; ++i)
        d.glyph("🌊", s * (0.22 + 0.28 * i), s * (0.86 + ((i + frame) % 2 ? 0.02 : 0)), s * 0.26, 0, kWhite, a);
      break;
    case 1004:  // rocks about its feet
      for (int i = 0; i < 7; ++i) {
        const double bx = s * (0.12 + 0.127 * i), by = s * (0.86 + ((i + frame) % 2 ? 0.02 : 0));
        const double r = s * (0.05 + 0.015 * (i % 3));
        const std::array<Point, 5> rock = {{{bx - r, by}, {bx - r * 0.6, by - r}, {bx + r * 0.5, by - r * 1.1},
                                           {bx + r, by - r * 0.2}, {bx + r * 0.7, by + r * 0.3}}};
        d.polygon(rock, rgb(125, 95, 60), a);
        d.polygon(rock, rgb(60, 40, 20), a, true);
      }
      break;
    default:
      break;
  }
}

// The mark of a chapter boss: a ring round its plate (silver, or gold with rays for the later
// chapters) and a medal at its foot.
void rank_ring(Draw& d, MonsterRank rank, const paint::FigurePlace& f) {
  const Color c = rank == MonsterRank::Gold ? rgb(255, 205, 60) : rgb(215, 225, 235);
  const double r = f.size * 0.47, a = f.shape.alpha;
  if (rank == MonsterRank::Gold)
    for (int i = 0; i < 16; ++i) {
      const double ang = i * 22.5 + 11.25;
      d.line(f.centre.x + lengthdir_x(r, ang), f.centre.y + lengthdir_y(r, ang),
             f.centre.x + lengthdir_x(r + f.size * 0.07, ang), f.centre.y + lengthdir_y(r + f.size * 0.07, ang), c,
             f.size * 0.03, 0.75 * a);
    }
  d.circle(f.centre.x, f.centre.y, r, paint::shade(c, 0.5), 0.9 * a, true, f.size * 0.05);
  d.circle(f.centre.x, f.centre.y, r, c, a, true, f.size * 0.03);
}

void rank_medal(Draw& d, MonsterRank rank, const paint::FigurePlace& f) {
  const Color c = rank == MonsterRank::Gold ? rgb(255, 210, 40) : rgb(220, 228, 238);
  const Point m = f.at(-0.36, -0.1);
  d.circle(m.x, m.y, f.size * 0.13, paint::shade(c, 0.35), f.shape.alpha);
  star(d, m.x, m.y, f.size * 0.12, c, f.shape.alpha);
}

// A studded club held upright at its side, swung down at the hero in a strike.
void club(Draw& d, const paint::FigurePlace& f, paint::PoseKind pose) {
  const bool swing = pose == paint::PoseKind::Attack;
  const Point grip = f.at(0.42, -0.28 * f.shape.sy);
  const Point head = swing ? f.at(0.5, 0.08) : f.at(0.5, -0.9 * f.shape.sy);
  const double w = f.size * 0.07, a = f.shape.alpha;
  // The handle, then the heavier head: an iron-bound club widening to its end.
  const Point mid{(grip.x + head.x) / 2, (grip.y + head.y) / 2};
  d.line(grip.x, grip.y, head.x, head.y, rgb(40, 25, 20), w * 1.6, a);
  d.line(grip.x, grip.y, head.x, head.y, rgb(130, 95, 60), w, a);
  d.line(mid.x, mid.y, head.x, head.y, rgb(40, 25, 20), w * 2.8, a);
  d.line(mid.x, mid.y, head.x, head.y, rgb(95, 95, 105), w * 2, a);
  for (int i = 0; i < 3; ++i) {
    const double t = 0.6 + 0.15 * i;
    const Point c{grip.x + (head.x - grip.x) * t, grip.y + (head.y - grip.y) * t};
    for (int side : {-1, 1}) {
      const double nx = -(head.y - grip.y), ny = head.x - grip.x, n = std::hypot(nx, ny);
      d.circle(c.x + side * nx / n * w * 1.1, c.y + side * ny / n * w * 1.1, w * 0.4, rgb(230, 230, 235), a);
    }
  }
}

void ripples(Draw& d, const paint::FigurePlace& f) {
  for (int i = 0; i < 2; ++i)
    d.ellipse(f.feet.x, f.feet.y - f.size * 0.02, f.size * (0.36 + 0.12 * i), f.size * (0.08 + 0.03 * i),
              rgb(150, 220, 255), 0.85 - 0.3 * i, true);
}

// A kind's shot colour, for its muzzle flash; nullptr for the melee kinds.
const ShotLook* shot_look(int kind);

void paint_monster(Draw& d, const MonsterAppearance& look, const PoseRow& row, int frame) {
  const double s = monster_frame_size(look.size);
  const Rect frame_box{0, 0, s, s};
  const ShotLook* shot = shot_look(look.kind);
  paint::PoseKind kind = row.kind;
  if (kind == PoseKind::Attack && shot) kind = PoseKind::Shoot;  // shooters recoil
  const paint::Pose pose{kind, frame, row.frames};
  const paint::FigurePlace place = paint::figure_place(frame_box, pose);
  const MonsterRank rank = monster_rank(look.size);
  if (look.size == S::Boss) {
    boss_aura(d, s, frame);
    boss_wings(d, place, place.shape.alpha);
  }
  if (look.size == S::Dragon) dragon_aura(d, s, look.kind, frame);
  if (rank == MonsterRank::Silver || rank == MonsterRank::Gold) rank_ring(d, rank, place);
  if (look.gear == G::Ripples) ripples(d, place);
  if (look.gear == G::Wings) wings(d, place, 1.0, rgb(60, 75, 110), rgb(210, 222, 245), rgb(130, 150, 190));
  paint::FigureStyle style;
  style.plate = look.plate;
  style.plate_alpha = 0.7;  // the kind's colour key, strong enough to tell it at a glance
  style.tint = look.tint;
  style.mark = look.mark;
  style.mirror = look.mirror;
  if (shot) style.accent = shot->colour;
  paint::emoji_figure(d, look.glyph, frame_box, pose, style);
  if (look.gear == G::Club) club(d, place, kind);
  if (look.size == S::Boss) boss_eyes(d, place, place.shape.alpha);
  if (look.size == S::Dragon) dragon_front(d, s, look.kind, frame, place);
  if (rank == MonsterRank::Silver || rank == MonsterRank::Gold) rank_medal(d, rank, place);
}

PictureDef monster_picture(std::string name, double s, int frames) {
  PictureDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.width = d.height = static_cast<int>(s);
  d.origin_x = d.origin_y = s / 2;
  d.box = monster_box(s);
  return d;
}

void add_kind(PictureBook& book, const MonsterAppearance& look) {
  const double s = monster_frame_size(look.size);
  const std::string base = "mon" + std::to_string(look.kind);
  const bool dragon = look.size == S::Dragon;
  for (const PoseRow& pose : kPoses) {
    // A dragon's idle and walk are one picture, "move".
    if (dragon && pose.kind == PoseKind::Idle) continue;
    const std::string suffix = dragon && pose.kind == PoseKind::Walk ? "_move" : std::string(pose.suffix);
    PictureDef def = monster_picture(base + suffix, s, pose.frames);
    def.paint = [look, pose](Draw& d, int frame) { paint_monster(d, look, pose, frame); };
    book.add(std::move(def));
  }
}

// The final boss's portrait: its bust in a gold ring over its aura, for the screens that
// announce it.
void add_boss_portrait(PictureBook& book) {
  const MonsterAppearance& look = *monster_appearance(53);
  PictureDef d;
  d.name = "mon53_portrait";
  d.width = d.height = 256;
  d.origin_x = d.origin_y = 128;
  d.box = {0, 0, 256, 256};
  d.paint = [look](Draw& dr, int) {
    dr.circle(128, 128, 124, rgb(40, 0, 10));
    boss_aura(dr, 256, 0);
    dr.circle(128, 128, 100, rgb(110, 0, 30));
    dr.circle(128, 128, 124, rgb(230, 180, 50), 1, true, 6);
    dr.circle(128, 128, 100, rgb(230, 180, 50), 0.8, true, 3);
    for (int k = 0; k < 8; ++k)
      dr.glyph(look.glyph, 128 + lengthdir_x(4, k * 45.0), 140 + lengthdir_y(4, k * 45.0), 150, 0, kBlack, 0.3);
    dr.glyph(look.glyph, 128, 140, 150, 0, look.tint);
    for (int side : {-1, 1}) {  // the burning eyes of its battle look
      dr.ellipse(128 + side * 21, 146, 16, 10, rgb(255, 60, 0), 0.45);
      dr.ellipse(128 + side * 21, 146, 10, 6, rgb(255, 200, 40), 0.95);
      dr.ellipse(128 + side * 21, 146, 4, 3, kWhite);
    }
    dr.glyph("👑", 128, 46, 76, 8);
  };
  book.add(std::move(d));
}

// ---- shots ----

// clang-format off
constexpr std::array<ShotLook, 22> kShotLooks = {{
    {3, ShotShape::Bubble, rgb(0, 255, 255), 4},
    {4, ShotShape::Drop, rgb(0, 255, 255), 4},
    {16, ShotShape::Needle, rgb(255, 0, 0), 4},
    {17, ShotShape::Needle, rgb(255, 0, 0), 4},
    {19, ShotShape::Ink, rgb(255, 0, 0), 4},
    {25, ShotShape::Star, rgb(128, 0, 255), 4},
    {28, ShotShape::Fireball, rgb(255, 128, 0), 4},
    {30, ShotShape::Orb, rgb(0, 128, 255), 4},
    {31, ShotShape::Drop, rgb(64, 0, 0), 4},
    {33, ShotShape::Wisp, rgb(0, 255, 255), 4},
    {43, ShotShape::Parts, rgb(0, 255, 255), 3},
    {44, ShotShape::Ring, rgb(0, 255, 255), 1},
    {46, ShotShape::Pixel, rgb(0, 255, 255), 4},
    {47, ShotShape::Swirl, rgb(0, 255, 255), 4},
    {50, ShotShape::Orb, rgb(0, 255, 255), 4},
    {52, ShotShape::Ink, rgb(0, 255, 255), 4},
    {53, ShotShape::Orb, rgb(0, 255, 255), 4},
    {1001, ShotShape::Fireball, rgb(255, 128, 0), 4},
    {1002, ShotShape::Swirl, rgb(192, 192, 192), 4},
    {1003, ShotShape::Orb, rgb(0, 255, 255), 4},
    {1004, ShotShape::Parts, rgb(128, 64, 0), 4},
    {1005, ShotShape::Fireball, rgb(128, 128, 255), 4},
}};
// clang-format on

const ShotLook* shot_look(int kind) {
  for (const ShotLook& l : kShotLooks)
    if (l.kind == kind) return &l;
  return nullptr;
}

// A glowing trail behind a shot (shots point right at angle 0 and are turned to their
// heading), so every shot reads as moving even when it is small.
void trail(Draw& d, double w, double h, Color c) {
  for (int i = 0; i < 4; ++i)
    d.ellipse(w * (0.45 - 0.1 * i), h / 2, w * (0.2 - 0.03 * i), h * (0.22 - 0.04 * i), c, 0.35 - 0.07 * i);
}

void paint_shot(Draw& d, const ShotLook& look, double w, double h, int frame) {
  const Color c = look.colour;
  const Color core = paint::shade(c, 1.6);
  const Color rim = paint::shade(c, 0.4);
  const double cx = w * 0.62, cy = h / 2;
  const double pulse = 1 + 0.08 * std::sin(frame * kPi / 2);
  switch (look.shape) {
    case ShotShape::Bubble:
      trail(d, w, h, c);
      d.circle(cx, cy, h * 0.36 * pulse, c, 0.55);
      d.circle(cx, cy, h * 0.36 * pulse, rim, 1, true, 2);
      d.circle(cx + h * 0.1, cy - h * 0.12, h * 0.09, kWhite, 0.9);
      break;
    case ShotShape::Drop: {
      trail(d, w, h, c);
      const std::array<Point, 3> tip = {{{cx + h * 0.5, cy}, {cx, cy - h * 0.3}, {cx, cy + h * 0.3}}};
      d.polygon(tip, c);
      d.circle(cx, cy, h * 0.3 * pulse, c);
      d.circle(cx, cy, h * 0.3 * pulse, rim, 1, true, 2);
      d.circle(cx + h * 0.05, cy - h * 0.08, h * 0.08, core);
      break;
    }
    case ShotShape::Needle: {
      trail(d, w, h, c);
      const std::array<Point, 4> n = {{{w * 0.95, cy}, {w * 0.4, cy - h * 0.16}, {w * 0.25, cy}, {w * 0.4, cy + h * 0.16}}};
      d.polygon(n, c);
      d.polygon(n, rim, 1, true);
      d.line(w * 0.35, cy, w * 0.9, cy, core, 2);
      break;
    }
    case ShotShape::Ink:
      trail(d, w, h, c);
      for (int i = 0; i < 5; ++i) {
        const double a = i * 72.0 + frame * 20;
        d.circle(cx + lengthdir_x(h * 0.2, a), cy + lengthdir_y(h * 0.2, a), h * 0.18, c, 0.9);
      }
      d.circle(cx, cy, h * 0.25, rim, 0.9);
      d.circle(cx, cy, h * 0.25, c, 0.6);
      break;
    case ShotShape::Star:
      trail(d, w, h, c);
      d.circle(cx, cy, h * 0.42, c, 0.3);
      star(d, cx, cy, h * 0.42 * pulse, core);
      break;
    case ShotShape::Fireball:
      for (int i = 0; i < 5; ++i)
        d.circle(w * (0.25 + 0.08 * i), cy + ((i + frame) % 2 ? -1 : 1) * h * 0.06, h * (0.12 + 0.05 * i), c,
                 0.25 + 0.1 * i);
      d.circle(cx, cy, h * 0.4 * pulse, c);
      d.circle(cx, cy, h * 0.26 * pulse, core);
      d.circle(cx + h * 0.06, cy, h * 0.12, kWhite, 0.9);
      break;
    case ShotShape::Orb:
      trail(d, w, h, c);
      d.circle(cx, cy, h * 0.46 * pulse, c, 0.35);
      d.circle(cx, cy, h * 0.34, c);
      d.circle(cx, cy, h * 0.34, rim, 1, true, 2);
      d.circle(cx, cy, h * 0.18 * pulse, core);
      break;
    case ShotShape::Wisp:
      for (int i = 0; i < 4; ++i)
        d.circle(w * (0.2 + 0.12 * i), cy + std::sin((i + frame) * 1.4) * h * 0.15, h * (0.1 + 0.05 * i), c,
                 0.3 + 0.12 * i);
      d.circle(cx, cy, h * 0.32, core, 0.9);
      d.circle(cx - h * 0.08, cy - h * 0.06, h * 0.05, rim);
      d.circle(cx + h * 0.08, cy - h * 0.06, h * 0.05, rim);
      break;
    case ShotShape::Parts:
      // Frame 0 a bolt, 1 a cog, 2 a nut: a robot (or the earth) throws what it has.
      trail(d, w, h, c);
      if (frame % 3 == 0) {
        d.fill_rect({cx - h * 0.4, cy - h * 0.1, cx + h * 0.3, cy + h * 0.1}, c);
        d.fill_rect({cx + h * 0.2, cy - h * 0.25, cx + h * 0.4, cy + h * 0.25}, rim);
      } else if (frame % 3 == 1) {
        for (int i = 0; i < 8; ++i) {
          const double a = i * 45.0;
          d.circle(cx + lengthdir_x(h * 0.3, a), cy + lengthdir_y(h * 0.3, a), h * 0.09, c);
        }
        d.circle(cx, cy, h * 0.3, c);
        d.circle(cx, cy, h * 0.12, rim);
      } else {
        std::array<Point, 6> hex;
        for (int i = 0; i < 6; ++i)
          hex[static_cast<std::size_t>(i)] = {cx + lengthdir_x(h * 0.36, i * 60.0), cy + lengthdir_y(h * 0.36, i * 60.0)};
        d.polygon(hex, c);
        d.polygon(hex, rim, 1, true);
        d.circle(cx, cy, h * 0.14, rim);
      }
      break;
    case ShotShape::Ring:
      trail(d, w, h, c);
      d.ellipse(cx, cy, h * 0.28, h * 0.44, c, 1, true);
      d.ellipse(cx, cy, h * 0.22, h * 0.38, core, 0.8, true);
      d.ellipse(cx, cy, h * 0.12, h * 0.28, c, 0.5);
      break;
    case ShotShape::Pixel:
      trail(d, w, h, c);
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
          if ((i + j + frame) % 2 == 0 || (i == 0 && j == 0))
            d.fill_rect({cx + i * h * 0.22 - h * 0.1, cy + j * h * 0.22 - h * 0.1, cx + i * h * 0.22 + h * 0.1,
                         cy + j * h * 0.22 + h * 0.1},
                        i == 0 && j == 0 ? core : c);
      break;
    case ShotShape::Swirl:
      trail(d, w, h, c);
      for (int i = 0; i < 10; ++i) {
        const double a = i * 40.0 + frame * 30;
        const double r = h * (0.08 + 0.035 * i);
        d.circle(cx + lengthdir_x(r, a), cy + lengthdir_y(r, a), h * 0.07, i % 2 ? c : core);
      }
      break;
  }
}

void add_shots(PictureBook& book) {
  for (const ShotLook& look : kShotLooks) {
    const bool dragon = look.kind > 1000;
    const double w = dragon ? 72 : 40, h = dragon ? 44 : 24;
    PictureDef d;
    d.name = "mon" + std::to_string(look.kind) + "_shot";
    d.frames = look.frames;
    d.width = static_cast<int>(w);
    d.height = static_cast<int>(h);
    d.origin_x = w / 2;
    d.origin_y = h / 2;
    d.box = {w * 0.25, h * 0.15, w * 0.85, h * 0.85};
    d.paint = [look, w, h](Draw& dr, int frame) { paint_shot(dr, look, w, h, frame); };
    book.add(std::move(d));
  }
}

// ---- icons of the figures, the coin burst, the fire ----

PictureDef glyph_picture(std::string name, std::string_view glyph, int size, int frames,
                         double origin_x, double origin_y) {
  PictureDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.width = d.height = size;
  d.origin_x = origin_x;
  d.origin_y = origin_y;
  d.box = {0, 0, static_cast<double>(size), static_cast<double>(size)};
  const std::string g(glyph);
  d.paint = [g, size](Draw& dr, int) {
    const double c = size / 2.0;
    for (int k = 0; k < 8; ++k)
      dr.glyph(g, c + lengthdir_x(2, k * 45.0), c + lengthdir_y(2, k * 45.0), size * 0.82, 0, kBlack, 0.35);
    dr.glyph(g, c, c, size * 0.82);
  };
  return d;
}

void add_icons(PictureBook& book) {
  // The coin beside a kill's gold: its top-left corner is where the figure places it.
  book.add(glyph_picture("coin", "🪙", 32, 1, 0, 0));
  // The critical mark, centred behind the number's first digits.
  book.add(glyph_picture("cre_mark", "💥", 56, 1, 14, 14));
  // The Zek gem, the game's one Zek icon; frame 1 is the drop's icon, drawn to the left of
  // the amount.
  PictureDef zek = glyph_picture("zek_icon", "", 40, 2, 40, 0);
  zek.paint = [](Draw& dr, int) { draw_zek_icon(dr, 20, 20, 42); };
  book.add(std::move(zek));

  // The coin burst: six frames of coins flying out and fading from the kill.
  PictureDef burst;
  burst.name = "gold_burst";
  burst.frames = 6;
  burst.width = burst.height = 120;
  burst.origin_x = burst.origin_y = 60;
  burst.box = {0, 0, 120, 120};
  burst.paint = [](Draw& d, int frame) {
    const double t = (frame + 1) / 6.0;
    d.circle(60, 60, 14 + 30 * t, rgb(255, 230, 90), 0.35 * (1 - t));
    for (int i = 0; i < 8; ++i) {
      const double a = i * 45.0 + 10;
      const double r = 10 + 42 * t;
      d.glyph("🪙", 60 + lengthdir_x(r, a), 60 + lengthdir_y(r, a), 24 - 8 * t, 0, kWhite, 1 - 0.7 * t);
    }
  };
  book.add(std::move(burst));

  // The fire: four frames of a flickering flame.
  PictureDef fire;
  fire.name = "fire";
  fire.frames = 4;
  fire.width = fire.height = 96;
  fire.origin_x = 48;
  fire.origin_y = 90;
  fire.box = {16, 8, 80, 96};
  fire.paint = [](Draw& d, int frame) {
    const double sway = (frame % 2 ? -4 : 4), grow = 1 + 0.06 * (frame % 3);
    d.ellipse(48, 84, 30, 8, rgb(255, 120, 20), 0.4);
    d.glyph("🔥", 48 + sway * 0.5, 50, 80 * grow, sway);
  };
  book.add(std::move(fire));
}

// The 10 px square that touch areas and the body line are scaled from; nothing of it shows.
void add_touch_area(PictureBook& book) {
  PictureDef d;
  d.name = "touch_area";
  d.width = d.height = 10;
  d.origin_x = d.origin_y = 0;
  d.box = {0, 0, 10, 10};
  d.paint = [](Draw&, int) {};
  book.add(std::move(d));
}

}  // namespace

int monster_frame_size(MonsterSize size) {
  switch (size) {
    case S::Small: return 104;
    case S::Normal: return 116;
    case S::Strong: return 128;
    case S::Chapter: return 136;
    case S::Boss: return 300;
    case S::Dragon: return 160;
  }
  return 116;
}

Rect monster_box(double s) { return {s * 0.2, s * 0.16, s * 0.8, s * 0.9}; }

MonsterRank monster_rank(MonsterSize size) {
  switch (size) {
    case S::Strong: return MonsterRank::Silver;
    case S::Chapter: return MonsterRank::Gold;
    case S::Boss: return MonsterRank::Crown;
    default: return MonsterRank::None;
  }
}

const MonsterAppearance* monster_appearance(int kind) {
  for (const MonsterAppearance& l : kLooks)
    if (l.kind == kind) return &l;
  return nullptr;
}

void add_monster_pictures(PictureBook& book) {
  if (!book.find("shadow")) paint::add_shadow_picture(book);
  if (!book.find("touch_area")) add_touch_area(book);
  for (const MonsterAppearance& look : kLooks) add_kind(book, look);
  add_boss_portrait(book);
  add_shots(book);
  add_icons(book);
}

}  // namespace vm
