// The painting toolkit. Proportions are fractions of the figure or plate size, so a
// picture painted at any size keeps the same look.
#include "platform/paint_kit.h"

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
      double k = std::sin(kPi * (i + 1) / (n + 1));  // never 0, 1 for a single frame
      double len = std::hypot(pose.facing_x, pose.facing_y);
      double fx = len > 0 ? pose.facing_x / len : 0, fy = len > 0 ? pose.facing_y / len : 1;
      s.dx = kLunge * k * fx;
      s.dy = kLunge * k * fy;
      s.sx = 1 + 0.15 * k;
      s.sy = 1 - 0.12 * k;
      s.flash = k;
      break;
    }
    case PoseKind::Hurt:
      s.tint = {255, 110, 110, 255};
      s.dx = i % 2 ? -0.04 : 0.04;
      s.angle = i % 2 ? -3 : 3;
      break;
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

void emoji_figure(Draw& d, std::string_view glyph, const Rect& box, const Pose& pose,
                  const FigureStyle& style) {
  const PictureDef& pic = outlined_glyph(glyph);
  PoseShape s = pose_shape(pose);
  // Every pose of a figure shares one size, so room is left all round for the outline, the
  // lunge and the widening of a squash.
  double size = std::min(box.height(), box.width() * pic.height / pic.width) * 0.8;
  double k = size / pic.height;
  double feet_x = (box.x1 + box.x2) / 2 + s.dx * size;
  double feet_y = box.y2 - kLunge * size - kOutline * k + s.dy * size;
  double body_y = feet_y - size * 0.45 * s.sy;
  if (style.plate) {
    double r = size * 0.42;
    d.circle(feet_x, body_y, r, *style.plate, 0.45);
    d.circle(feet_x, body_y, r, shade(*style.plate, 0.6), 0.9, true, std::max(2.0, size * 0.035));
  }
  d.sprite(pic, 0, feet_x, feet_y, (style.mirror ? -k : k) * s.sx, k * s.sy, s.angle,
           multiply(style.tint, s.tint));
  if (s.flash > 0)
    d.ellipse(feet_x, body_y, size * 0.42 * s.sx, size * 0.45 * s.sy, kWhite, 0.4 * s.flash);
  if (!style.mark.empty())
    d.glyph(style.mark, feet_x + size * 0.32, feet_y - size * 0.86 * s.sy, size * 0.36);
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
