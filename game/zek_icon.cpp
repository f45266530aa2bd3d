#include "game/zek_icon.h"

#include <array>

#include "platform/draw.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

// A brilliant cut seen from the side, in the 96 x 96 frame: the table and crown above the
// girdle at y 38, the pavilion down to the point. Lighter facets face the light (top left).
void paint_zek(Draw& d) {
  using P = Point;
  const std::array<P, 5> outline = {{{30, 20}, {66, 20}, {88, 38}, {48, 90}, {8, 38}}};
  // The dark rim: the silhouette a little larger, as the game's figures wear theirs.
  std::array<P, 5> rim = outline;
  for (P& p : rim) p = {48 + (p.x - 48) * 1.09, 50 + (p.y - 50) * 1.09};
  d.polygon(rim, {64, 6, 34, 255});
  const Color lightest{255, 210, 228, 255}, light{252, 134, 180, 255}, mid{230, 62, 124, 255},
      deep{188, 32, 96, 255}, dark{134, 18, 68, 255};
  const std::array<P, 4> table = {{{30, 20}, {66, 20}, {58, 38}, {38, 38}}};
  const std::array<P, 3> crown_left = {{{30, 20}, {38, 38}, {8, 38}}};
  const std::array<P, 3> crown_right = {{{66, 20}, {88, 38}, {58, 38}}};
  const std::array<P, 3> pav_left = {{{8, 38}, {38, 38}, {48, 90}}};
  const std::array<P, 3> pav_mid = {{{38, 38}, {58, 38}, {48, 90}}};
  const std::array<P, 3> pav_right = {{{58, 38}, {88, 38}, {48, 90}}};
  d.polygon(table, lightest);
  d.polygon(crown_left, light);
  d.polygon(crown_right, mid);
  d.polygon(pav_left, mid);
  d.polygon(pav_mid, deep);
  d.polygon(pav_right, dark);
  d.line(8, 38, 88, 38, {255, 236, 244, 255}, 2, 0.7);  // the girdle catches the light
  // A glint on the table.
  d.line(36, 27, 46, 27, kWhite, 3, 0.9);
  d.circle(33, 27, 3.5, kWhite, 0.95);
  d.polygon(outline, {90, 10, 48, 255}, 0.9, true);
}

}  // namespace

void add_zek_picture(PictureBook& book) {
  book.add(centred_picture(std::string(kZekPicture), 1, kZekPictureSize, kZekPictureSize,
                           [](Draw& d, int) { paint_zek(d); }));
}

void draw_zek_icon(Draw& d, double cx, double cy, double size, double alpha, Color tint) {
  const double s = size / kZekPictureSize;
  d.sprite(PictureBook::game().get(kZekPicture), 0, cx, cy, s, s, 0, tint, alpha);
}

void draw_icon_glyph(Draw& d, std::string_view glyph, double cx, double cy, double size, Color tint, double alpha) {
  if (glyph == kZekMark) draw_zek_icon(d, cx, cy, size, alpha, tint);
  else d.glyph(glyph, cx, cy, size, 0, tint, alpha);
}

}  // namespace vm
