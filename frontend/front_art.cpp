#include "frontend/front_art.h"

#include <array>
#include <vector>

#include "frontend/monster_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm::front_art {

namespace {

struct LandLook {
  Color sky_top, sky_bottom, ground_top, ground_bottom, road;
  std::array<std::string_view, 3> decor;  // scattered by the ground, big to small
  std::string_view sky_mark;              // sun, moon, snow ... in the sky; may be empty
};

const LandLook& look(Land which) {
  static const std::array<LandLook, 10> kLooks = {{
      {{112, 176, 232, 255}, {206, 234, 250, 255}, {118, 188, 92, 255}, {70, 140, 60, 255},
       {204, 176, 120, 255}, {"🌳", "🌾", "🌼"}, "☀"},
      {{36, 78, 62, 255}, {96, 146, 104, 255}, {52, 104, 50, 255}, {28, 66, 34, 255},
       {128, 98, 64, 255}, {"🌲", "🍄", "🌿"}, ""},
      {{246, 196, 118, 255}, {255, 236, 186, 255}, {230, 184, 104, 255}, {196, 140, 70, 255},
       {170, 120, 70, 255}, {"🌵", "🪨", "🌵"}, "☀"},
      {{140, 172, 216, 255}, {226, 236, 250, 255}, {236, 242, 250, 255}, {188, 204, 226, 255},
       {160, 170, 190, 255}, {"🏔", "🌲", "❄"}, "❄"},
      {{18, 16, 26, 255}, {54, 46, 62, 255}, {72, 62, 64, 255}, {38, 32, 36, 255},
       {96, 82, 74, 255}, {"🪨", "💎", "🕯"}, ""},
      {{70, 92, 80, 255}, {136, 156, 122, 255}, {70, 92, 54, 255}, {44, 62, 40, 255},
       {98, 92, 60, 255}, {"🌿", "🍄", "🪷"}, ""},
      {{84, 22, 12, 255}, {186, 76, 34, 255}, {60, 44, 42, 255}, {32, 24, 24, 255},
       {20, 16, 16, 255}, {"🌋", "🔥", "🪨"}, ""},
      {{18, 6, 34, 255}, {64, 22, 76, 255}, {36, 24, 44, 255}, {18, 12, 24, 255},
       {52, 36, 60, 255}, {"🪨", "🔥", "🪨"}, ""},
      {{10, 20, 50, 255}, {44, 56, 98, 255}, {34, 66, 46, 255}, {16, 36, 26, 255},
       {70, 64, 52, 255}, {"🌲", "🌾", "🌿"}, "🌙"},
      {{250, 172, 122, 255}, {184, 212, 250, 255}, {108, 186, 96, 255}, {62, 140, 64, 255},
       {210, 184, 128, 255}, {"🌳", "🌷", "🌼"}, ""},  // its sun is drawn rising behind the hills
  }};
  return kLooks[static_cast<std::size_t>(which)];
}

// A small deterministic scatter, so that every page keeps its own arrangement.
struct Scatter {
  unsigned state;
  double next() {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xffff) / 65535.0;
  }
};

// The dawn's sun, half risen: a warm glow and a disc whose lower half the ground and the
// hills drawn after it cover.
void rising_sun(Draw& d, double cx, double cy, double r) {
  d.circle(cx, cy, r * 2.6, {255, 214, 150, 255}, 0.18);
  d.circle(cx, cy, r * 1.8, {255, 200, 130, 255}, 0.28);
  d.circle(cx, cy, r * 1.25, {255, 222, 160, 255}, 0.45);
  d.circle(cx, cy, r, {255, 196, 96, 255});
  d.circle(cx - r * 0.2, cy - r * 0.25, r * 0.6, {255, 236, 180, 255}, 0.7);
}

}  // namespace

Land land_of_chapter(int chapter) {
  static constexpr std::array<Land, 7> kByPage = {Land::Meadow, Land::Woods, Land::Dunes, Land::Peaks,
                                                  Land::Deeps,  Land::Marsh, Land::Ash};
  int page = std::clamp((chapter + 4) / 5, 1, 7);
  return kByPage[static_cast<std::size_t>(page - 1)];
}

void figure(Draw& d, std::string_view glyph, double cx, double feet_y, double height, bool mirror, double angle,
            double alpha) {
  const PictureDef& pic = paint::outlined_glyph(glyph);
  double k = height / pic.height;
  d.sprite(pic, 0, cx, feet_y, mirror ? -k : k, k, angle, kWhite, alpha);
}

void nexus(Draw& d, double cx, double cy, double size, double glow) {
  if (glow > 0) {
    d.circle(cx, cy, size * 0.95, {140, 230, 255, 255}, 0.12 * glow);
    d.circle(cx, cy, size * 0.7, {170, 240, 255, 255}, 0.18 * glow);
    d.circle(cx, cy, size * 0.5, {220, 250, 255, 255}, 0.22 * glow);
  }
  figure(d, kNexus, cx, cy + size / 2, size);
}

void land(Draw& d, Land which, const Rect& area, int seed) {
  const LandLook& l = look(which);
  double w = area.width(), h = area.height();
  double horizon = area.y1 + h * 0.36;
  d.gradient_rect({area.x1, area.y1, area.x2, horizon}, l.sky_top, l.sky_bottom);
  if (which == Land::Dawn) rising_sun(d, area.x1 + w * 0.78, horizon - h * 0.012, h * 0.075);
  d.gradient_rect({area.x1, horizon, area.x2, area.y2}, l.ground_top, l.ground_bottom);
  // Far hills, a band darker than the ground, for depth.
  for (int i = 0; i < 5; ++i) {
    double cx = area.x1 + w * (0.1 + 0.2 * i);
    d.ellipse(cx, horizon + 2, w * 0.16, h * 0.05, paint::shade(l.ground_top, 0.8));
  }
  if (!l.sky_mark.empty())
    d.glyph(l.sky_mark, area.x1 + w * 0.86, area.y1 + (horizon - area.y1) * 0.62, std::min(h * 0.08, 36.0));
  if (which == Land::Rift || which == Land::Ash) {
    // The rift: a glowing tear along the horizon.
    double cx = area.x1 + w / 2, cy = horizon - h * 0.06;
    std::vector<Point> tear = {{cx - w * 0.3, cy}, {cx - w * 0.12, cy - h * 0.05}, {cx, cy - h * 0.02},
                               {cx + w * 0.1, cy - h * 0.07}, {cx + w * 0.3, cy},
                               {cx + w * 0.1, cy + h * 0.03}, {cx - w * 0.08, cy + h * 0.02}};
    double a = which == Land::Rift ? 1.0 : 0.45;
    d.ellipse(cx, cy, w * 0.38, h * 0.09, {170, 60, 220, 255}, 0.25 * a);
    d.polygon(tear, {120, 30, 170, 255}, a);
    d.polygon(tear, {230, 160, 255, 255}, a, true);
  }
  // The road from the horizon to the bottom edge.
  double mid = area.x1 + w / 2;
  std::vector<Point> road = {{mid - w * 0.03, horizon}, {mid + w * 0.03, horizon},
                             {mid + w * 0.24, area.y2}, {mid - w * 0.24, area.y2}};
  d.polygon(road, l.road);
  d.polygon(road, paint::shade(l.road, 0.7), 1, true);
  // Decorations beside the road, smaller towards the horizon.
  Scatter s{static_cast<unsigned>(seed) * 2654435761u + 7u};
  for (int i = 0; i < 9; ++i) {
    double depth = s.next();  // 0 at the horizon, 1 at the bottom
    double y = horizon + (area.y2 - horizon) * (0.1 + 0.85 * depth);
    double side = s.next() < 0.5 ? -1 : 1;
    double half_road = w * (0.03 + 0.21 * (y - horizon) / (area.y2 - horizon));
    double x = mid + side * (half_road + w * (0.06 + 0.3 * s.next()));
    x = std::clamp(x, area.x1 + w * 0.05, area.x2 - w * 0.05);
    double size = h * (0.04 + 0.09 * depth);
    figure(d, l.decor[static_cast<std::size_t>(i % 3)], x, y, size, side > 0);
  }
}

void chapter_monster(Draw& d, int chapter, double cx, double feet_y, double height) {
  // The same look as the chapter covers and the quit dialog: the battle picture once the
  // book has it, else the kind's glyph on its plate. The final boss wears his crown.
  int c = std::clamp(chapter, 1, 36);
  draw_monster(d, vm::chapter_monster(c), {cx - height / 2, feet_y - height, cx + height / 2, feet_y}, c == 36);
}

}  // namespace vm::front_art
