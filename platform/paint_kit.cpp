// The painting toolkit. Proportions are fractions of the figure or plate size, so a
// picture painted at any size keeps the same look.
#include "platform/paint_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/picture_book.h"

namespace vm::paint {
namespace {

constexpr int kGlyphH = 128;  // the emoji face's cell
constexpr int kGlyphW = 136;
constexpr int kOutline = 6;      // outline reach in the glyph picture, pixels
constexpr double kLunge = 0.09;  // an attack's reach, in figure heights

}  // namespace

Color shade(Color c, double factor) {
  if (factor <= 1) {
    double f = std::max(factor, 0.0);
    auto m = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * f)); };
    return {m(c.r), m(c.g), m(c.b), c.a};
  }
  Color lit = blend(c, kWhite, factor - 1);
  lit.a = c.a;
  return lit;
}

Color multiply(Color a, Color b) {
  auto m = [](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((x * y + 127) / 255);
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

PoseShape pose_shape(const Pose& pose) {
  int n = std::max(pose.frames, 1);
  int i = ((pose.frame % n) + n) % n;
  PoseShape s;
  const double len = std::hypot(pose.facing_x, pose.facing_y);
  s.fx = len > 0 ? pose.facing_x / len : 0;
  s.fy = len > 0 ? pose.facing_y / len : 1;
  const double ax = std::fabs(s.fx), ay = std::fabs(s.fy);
  switch (pose.kind) {
    case PoseKind::Idle: {
      double b = std::sin(2 * kPi * i / n);
      s.sy = 1 + 0.035 * b;
      s.sx = 1 - 0.02 * b;
      break;
    }
    case PoseKind::Walk:
      s.angle = 6 * std::sin(2 * kPi * (i + 0.5) / n);
      s.dy = i % 2 ? -0.05 : 0;
      break;
    case PoseKind::Attack: {
      const double k = std::sin(kPi * (i + 1) / (n + 1));  // never 0, 1 for a single frame
      s.dx = kLunge * k * s.fx;
      s.dy = kLunge * k * s.fy;
      // Stretched along the lunge, narrowed across it.
      s.sx = 1 + k * (0.08 * ax - 0.08 * ay);
      s.sy = 1 + k * (0.08 * ay - 0.08 * ax);
      s.angle = -10 * k * s.fx;  // leaning into a sideways lunge
      s.flash = k;
      s.streaks = k;
      break;
    }
    case PoseKind::Shoot: {
      const double k = std::sin(kPi * (i + 1) / (n + 1));
      s.dx = -0.05 * k * s.fx;
      s.dy = -0.05 * k * s.fy;
      // Squashed by the kick: shorter along the shot, wider across it.
      s.sx = 1 + k * (0.12 * ay - 0.1 * ax);
      s.sy = 1 + k * (0.12 * ax - 0.1 * ay);
      s.flash = k;
      break;
    }
    case PoseKind::Hurt: {
      double back = 0, sink = 0;
      if (i % 2 == 0) {  // knocked back, reeling, red
        s.tint = {255, 100, 100, 255};
        s.angle = 14;
        s.sx = 1.06;
        s.sy = 0.94;
        back = 0.06;
      } else {  // fallen over on its side, faded and sinking
        s.tint = {200, 110, 110, 255};
        s.angle = 80;
        s.sx = s.sy = 0.82;
        s.alpha = 0.55;
        sink = 0.08;
      }
      // Turned about the middle of its body rather than its feet, so that it falls where it
      // stood; then pushed back against its facing or sunk into the ground.
      const double half = 0.5 * s.sy, a = s.angle * kPi / 180;
      s.dx = half * std::sin(a) - back * s.fx;
      s.dy = half * (std::cos(a) - 1) - back * s.fy + sink;
      break;
    }
  }
  return s;
}

const PictureDef& outlined_glyph(std::string_view glyph) {
  static std::unordered_map<std::string, std::unique_ptr<PictureDef>> pictures;
  std::string key(glyph);
  auto& slot = pictures[key];
  if (!slot) {
    slot = std::make_unique<PictureDef>();
    PictureDef& p = *slot;
    p.name = "glyph " + key;
    p.width = kGlyphW + 2 * kOutline;
    p.height = kGlyphH + 2 * kOutline;
    p.origin_x = p.width / 2.0;
    p.origin_y = p.height - kOutline;
    p.box = {0, 0, static_cast<double>(p.width), static_cast<double>(p.height)};
    p.paint = [key, w = p.width, h = p.height](Draw& d, int) {
      double cx = w / 2.0, cy = h / 2.0;
      for (int k = 0; k < 8; ++k)  // black copies all round make the outline
        d.glyph(key, cx + lengthdir_x(kOutline, k * 45.0), cy + lengthdir_y(kOutline, k * 45.0),
                kGlyphH, 0, kBlack, 0.3);
      d.glyph(key, cx, cy, kGlyphH);
    };
  }
  return *slot;
}

namespace {

// An eight-pointed burst: the impact of a strike or the flash of a shot.
void burst(Draw& d, double cx, double cy, double r, Color outer, Color inner, double alpha) {
  std::array<Point, 16> p;
  for (int i = 0; i < 16; ++i) {
    const double a = 22.5 * i + 11.25;
    const double rr = i % 2 ? r * 0.42 : r * (i % 4 ? 0.8 : 1.0);
    p[static_cast<std::size_t>(i)] = {cx + lengthdir_x(rr, a), cy + lengthdir_y(rr, a)};
  }
  d.polygon(p, outer, alpha);
  d.circle(cx, cy, r * 0.38, inner, alpha);
}

}  // namespace

Point FigurePlace::at(double ox, double oy) const {
  const double turn = shape.angle * kPi / 180;
  const double px = ox * size, py = oy * size;
  return {feet.x + px * std::cos(turn) + py * std::sin(turn), feet.y - px * std::sin(turn) + py * std::cos(turn)};
}

FigurePlace figure_place(const Rect& box, const Pose& pose) {
  // Every pose of a figure shares one size, so room is left all round for the outline, the
  // lunge and the widening of a squash.
  constexpr double kPicW = kGlyphW + 2 * kOutline, kPicH = kGlyphH + 2 * kOutline;
  FigurePlace f;
  f.shape = pose_shape(pose);
  f.size = std::min(box.height(), box.width() * kPicH / kPicW) * 0.8;
  const double k = f.size / kPicH;
  f.feet = {(box.x1 + box.x2) / 2 + f.shape.dx * f.size,
            box.y2 - kLunge * f.size - kOutline * k + f.shape.dy * f.size};
  f.centre = f.at(0, -0.45 * f.shape.sy);
  return f;
}

void emoji_figure(Draw& d, std::string_view glyph, const Rect& box, const Pose& pose,
                  const FigureStyle& style) {
  const PictureDef& pic = outlined_glyph(glyph);
  const FigurePlace place = figure_place(box, pose);
  const PoseShape& s = place.shape;
  const double size = place.size;
  const double k = size / pic.height;
  const double feet_x = place.feet.x, feet_y = place.feet.y;
  // Keeps a circle of radius r wholly inside the box.
  auto inside = [&](Point c, double r) {
    return Point{std::clamp(c.x, box.x1 + r, box.x2 - r), std::clamp(c.y, box.y1 + r, box.y2 - r)};
  };
  const Point centre = place.centre;
  if (style.plate) {
    double r = size * 0.42;
    d.circle(centre.x, centre.y, r, *style.plate, style.plate_alpha * s.alpha);
    d.circle(centre.x, centre.y, r, shade(*style.plate, 0.6), 0.9 * s.alpha, true, std::max(2.0, size * 0.035));
  }
  if (s.streaks > 0) {
    // Speed lines trailing back along both flanks.
    const double across_x = -s.fy, across_y = s.fx;
    for (int side : {-1, 1})
      for (int j = 0; j < 2; ++j) {
        const double off = size * (0.4 + 0.07 * j) * side;
        const double bx = centre.x + across_x * off, by = centre.y + across_y * off;
        const double back = size * (0.3 - 0.08 * j);
        const Point a = inside({bx - s.fx * back * 0.2, by - s.fy * back * 0.2}, 2);
        const Point b = inside({bx - s.fx * back * 1.2, by - s.fy * back * 1.2}, 2);
        d.line(a.x, a.y, b.x, b.y, kWhite, std::max(2.0, size * 0.035), 0.9 * s.streaks);
      }
  }
  d.sprite(pic, 0, feet_x, feet_y, (style.mirror ? -k : k) * s.sx, k * s.sy, s.angle,
           multiply(style.tint, s.tint), s.alpha);
  if (s.flash > 0 && style.front_flash) {
    const double half = 0.5 * size * (std::fabs(s.fx) * s.sx * 0.85 + std::fabs(s.fy) * s.sy);
    if (pose.kind == PoseKind::Shoot) {
      // The muzzle flash in the shot's colour, and a puff of smoke beside it.
      const double r = size * 0.2 * s.flash;
      const Point m = inside({centre.x + s.fx * half * 0.9, centre.y + s.fy * half * 0.9}, r);
      d.circle(m.x - s.fy * r * 1.3, m.y + s.fx * r * 1.3, r * 0.5, {200, 200, 200, 255}, 0.6 * s.flash);
      d.circle(m.x + s.fy * r * 1.2, m.y - s.fx * r * 1.2, r * 0.4, {220, 220, 220, 255}, 0.5 * s.flash);
      burst(d, m.x, m.y, r, style.accent, kWhite, 0.9);
    } else {
      // The impact at its front: a burst and three claw strokes across it, rimmed in dark so
      // that they show on a pale creature too.
      const double r = size * 0.27 * s.flash;
      const Point f = inside({centre.x + s.fx * half, centre.y + s.fy * half}, r * 1.1);
      burst(d, f.x, f.y, r * 1.08, {120, 40, 0, 255}, {120, 40, 0, 255}, 0.5);
      burst(d, f.x, f.y, r, {255, 205, 60, 255}, kWhite, 0.95);
      const double across_x = -s.fy, across_y = s.fx;
      const double w = std::max(2.0, size * 0.03);
      for (int j = -1; j <= 1; ++j) {
        const double ox = across_x * r * 0.5 * j, oy = across_y * r * 0.5 * j;
        const Point a = inside({f.x + ox - (s.fx + across_x) * r * 0.9, f.y + oy - (s.fy + across_y) * r * 0.9}, 1.5 * w);
        const Point b = inside({f.x + ox + (s.fx + across_x) * r * 0.9, f.y + oy + (s.fy + across_y) * r * 0.9}, 1.5 * w);
        d.line(a.x, a.y, b.x, b.y, {60, 20, 0, 255}, w * 2, 0.6);
        d.line(a.x, a.y, b.x, b.y, kWhite, w, 1);
      }
    }
  }
  if (!style.mark.empty()) {
    const Point m = place.at(0.32, -0.86 * s.sy);
    d.glyph(style.mark, m.x, m.y, size * 0.36, s.angle, kWhite, s.alpha);
  }
}

void shadow(Draw& d, double cx, double cy, double w, double h, double alpha) {
  // Layers that grow darker inwards give a soft edge.
  d.ellipse(cx, cy, w / 2, h / 2, kBlack, 0.3 * alpha);
  d.ellipse(cx, cy, w * 0.4, h * 0.4, kBlack, 0.3 * alpha);
  d.ellipse(cx, cy, w * 0.28, h * 0.28, kBlack, 0.35 * alpha);
}

void button_plate(Draw& d, const Rect& r, Color colour, bool pressed, std::string_view label_text,
                  std::string_view icon) {
  Color base = pressed ? shade(colour, 0.75) : colour;
  double h = r.height(), w = r.width();
  double radius = std::min({h * 0.28, w * 0.28, 22.0});
  double bevel = std::max(3.0, h * 0.08);
  double lip = pressed ? bevel * 0.4 : bevel;
  d.round_rect(r, radius, shade(base, 0.55));                               // dark bottom
  d.round_rect({r.x1, r.y1, r.x2, r.y2 - lip}, radius, shade(base, 1.35));  // light top
  d.round_rect({r.x1, r.y1 + lip * 0.6, r.x2, r.y2 - lip}, radius, base);   // face
  d.round_rect({r.x1 + radius * 0.6, r.y1 + lip, r.x2 - radius * 0.6, r.y1 + h * 0.42},
               radius * 0.6, kWhite, pressed ? 0.08 : 0.18);  // gloss
  d.round_rect(r, radius, shade(base, 0.35), 1, true);

  double cy = (r.y1 + r.y2 - lip) / 2 + lip * 0.3;
  double cx = (r.x1 + r.x2) / 2;
  double icon_size = h * 0.62;
  if (!icon.empty() && label_text.empty()) {
    d.glyph(icon, cx, cy, icon_size);
    return;
  }
  if (label_text.empty()) return;
  TextStyle st = label_style(FontRole::Headline);
  st.size = static_cast<int>(std::clamp(h * 0.42, 14.0, 48.0));
  if (!icon.empty()) {
    Size t = d.text_size(label_text, st);
    double gap = icon_size * 0.15;
    double left = cx - (icon_size + gap + t.w) / 2;
    d.glyph(icon, left + icon_size / 2, cy, icon_size);
    st.halign = HAlign::Left;
    d.text(left + icon_size + gap, cy, label_text, st);
  } else {
    d.text(cx, cy, label_text, st);
  }
}

void captioned_button(Draw& d, const Rect& r, Color colour, bool pressed, std::string_view icon,
                      std::string_view caption) {
  button_plate(d, r, colour, pressed);
  const double h = r.height(), cx = (r.x1 + r.x2) / 2;
  const double sink = pressed ? h * 0.02 : 0;
  d.glyph(icon, cx, r.y1 + h * 0.39 + sink, h * 0.48);
  TextStyle st = label_style(FontRole::Headline, {255, 248, 226, 255});
  st.size = static_cast<int>(std::clamp(h * 0.19, 13.0, 30.0));
  const double room = r.width() * 0.9;
  const double w = d.text_size(caption, st).w;
  if (w > room) st.scale = room / w;
  d.text(cx, r.y1 + h * 0.79 + sink, caption, st);
}

void panel(Draw& d, const Rect& r, Color fill) {
  double radius = std::min({18.0, r.width() / 4, r.height() / 4});
  Color border = shade(fill, 1.35);
  d.round_rect(r, radius, fill);
  d.round_rect(r, radius, border, 1, true);
  d.round_rect({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, radius - 1, border, 0.6, true);
}

TextStyle label_style(FontRole font, Color colour, HAlign h, VAlign v) {
  TextStyle st;
  st.font = font;
  st.color = colour;
  st.halign = h;
  st.valign = v;
  st.outline = true;
  return st;
}

void label(Draw& d, double x, double y, std::string_view text, FontRole font, Color colour,
           HAlign h, VAlign v) {
  d.text(x, y, text, label_style(font, colour, h, v));
}

const PictureDef& add_shadow_picture(PictureBook& book) {
  PictureDef def;
  def.name = "shadow";
  def.width = 100;
  def.height = 100;
  def.origin_x = 50;
  def.origin_y = 50;
  def.box = {0, 0, 100, 100};
  def.paint = [](Draw& d, int) { shadow(d, 50, 50, 98, 40); };
  return book.add(std::move(def));
}

}  // namespace vm::paint
