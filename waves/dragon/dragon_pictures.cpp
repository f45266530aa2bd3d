// Painters of the dragon hunt's pictures.
#include "waves/dragon/dragon_pictures.h"

#include <array>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "waves/dragon/dragon_hunt.h"

namespace vm::waves {
namespace {

constexpr std::array<Color, kDragonCount> kColours = {{
    {230, 17, 1, 255}, {95, 113, 138, 255}, {17, 205, 143, 255}, {139, 97, 63, 255}, {230, 71, 211, 255},
}};
constexpr std::array<const char*, kDragonCount> kMarkGlyphs = {"🔥", "🌪️", "💧", "⛰️", "🐉"};

}  // namespace

Color dragon_colour(int number) { return kColours[static_cast<std::size_t>(dragon_number(number))]; }

void add_dragon_pictures(PictureBook& book) {
  {
    PictureDef p;
    p.name = kDragonBuffMarksPicture;
    p.frames = 2 * kDragonCount;
    p.width = p.height = 72;
    p.box = {0, 0, 72, 72};
    p.paint = [](Draw& d, int frame) {
      const int n = frame / 2;
      const bool bright = frame % 2 == 0;
      Color c = kColours[static_cast<std::size_t>(n)];
      Color plate = bright ? c : paint::shade(c, 0.35);
      d.round_rect({2, 2, 70, 70}, 14, paint::shade(plate, 0.6));
      d.round_rect({5, 5, 67, 67}, 12, plate);
      d.round_rect({5, 5, 67, 30}, 12, kWhite, bright ? 0.22 : 0.06);
      d.glyph(kMarkGlyphs[static_cast<std::size_t>(n)], 36, 34, 46, 0, bright ? kWhite : Color{110, 110, 110, 255});
    };
    book.add(std::move(p));
  }
  {
    // 323 x 138 at twice its size covers the hunt panel above its two lines of text.
    PictureDef p;
    p.name = kDragonEnterPicture;
    p.frames = 3;
    p.width = 323;
    p.height = 138;
    p.box = {0, 0, 323, 138};
    p.paint = [](Draw& d, int) {
      d.gradient_rect({0, 0, 323, 138}, {60, 20, 30, 255}, {150, 50, 20, 255});
      d.glyph("🌋", 60, 88, 70, 0, kWhite, 0.8);
      d.glyph("🐉", 250, 70, 100);
      d.glyph("⚔️", 140, 44, 40);
      paint::button_plate(d, {96, 82, 206, 128}, {200, 120, 30, 255}, false, "HUNT");
      d.outline_rect({0, 0, 323, 138}, {250, 240, 100, 255}, 2);
    };
    book.add(std::move(p));
  }
  {
    PictureDef p;
    p.name = kDragonStopPicture;
    p.width = 10;
    p.height = 48;
    p.origin_x = 5;
    p.origin_y = 24;
    p.box = {0, 18, 10, 30};
    p.paint = [](Draw& d, int) {
      // The heat over and under the band, then the dark rail with its lit edge and the
      // molten seam along it. Everything runs along the bar, so it stretches cleanly.
      d.gradient_rect({0, 0, 10, 18}, {255, 120, 30, 0}, {255, 110, 30, 210});
      d.gradient_rect({0, 30, 10, 48}, {255, 110, 30, 190}, {255, 120, 30, 0});
      d.fill_rect({0, 17, 10, 31}, {30, 10, 8, 255});
      d.fill_rect({0, 18, 10, 30}, {70, 30, 22, 255});
      d.fill_rect({0, 18, 10, 20}, {150, 80, 50, 255});
      d.fill_rect({0, 22, 10, 26}, {255, 140, 30, 255});
      d.fill_rect({0, 23, 10, 25}, {255, 235, 140, 255});
      d.fill_rect({0, 28, 10, 30}, {20, 6, 4, 255});
    };
    book.add(std::move(p));
  }
  {
    PictureDef p;
    p.name = kDragonStopStonePicture;
    p.width = 40;
    p.height = 72;
    p.origin_x = 20;
    p.origin_y = 60;
    p.box = {0, 0, 40, 72};
    p.paint = [](Draw& d, int) {
      // A standing stone of dark basalt with a glowing rune, a flame on its top.
      d.ellipse(20, 62, 18, 6, {0, 0, 0, 255}, 0.5);
      const std::array<Point, 5> stone{{{6, 64}, {4, 26}, {20, 14}, {36, 26}, {34, 64}}};
      d.polygon(stone, {55, 35, 35, 255});
      d.polygon(stone, {20, 8, 8, 255}, 1, true);
      const std::array<Point, 3> lit{{{6, 60}, {5, 27}, {20, 16}}};
      d.polygon(lit, {110, 75, 65, 255}, 0.7);
      d.line(20, 30, 20, 52, {255, 170, 40, 255}, 3);
      d.line(13, 38, 27, 44, {255, 170, 40, 255}, 3);
      d.line(20, 30, 20, 52, {255, 240, 160, 255}, 1.2);
      d.glyph("🔥", 20, 10, 22);
    };    book.add(std::move(p));
  }
}

}  // namespace vm::waves
