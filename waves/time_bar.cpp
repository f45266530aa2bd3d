// The time bar's picture and its drawing.
#include "waves/time_bar.h"

#include <algorithm>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm::waves {
namespace {

// The case is centred on (440, 130) and holds the fill, whose top left is at (287, 117):
// 7 px of rim at the left, 4 at the top.
constexpr int kCaseW = 320, kCaseH = 34;
constexpr double kFillW = 306, kFillH = 26;
constexpr double kCaseX = 440, kCaseY = 130;
constexpr double kFillX = 287, kFillY = 117;

}  // namespace

Size health_gauge_size() {
  if (const PictureDef* p = PictureBook::game().find(kHealthGaugePicture))
    return {static_cast<double>(p->width), static_cast<double>(p->height)};
  return {kFillW, kFillH};
}

double time_bar_fill_width(double time_w, int time_real, int time_max) {
  if (time_max <= 0 || time_real <= 0 || time_w <= 0) return 0;
  return std::min(time_w, time_w * time_real / time_max);
}

void draw_time_bar(Draw& draw, double time_w, double time_h, int time_real, int time_max) {
  const PictureDef& pic = PictureBook::game().get(kTimeBarPicture);
  draw.sprite(pic, 0, kCaseX, kCaseY);
  double w = time_bar_fill_width(time_w, time_real, time_max);
  if (w > 0 && time_h > 0) draw.sprite_part(pic, 1, {0, 0, w, time_h}, kFillX, kFillY);
}

void add_time_bar_picture(PictureBook& book) {
  PictureDef p;
  p.name = kTimeBarPicture;
  p.frames = 2;
  p.width = kCaseW;
  p.height = kCaseH;
  p.origin_x = kCaseW / 2.0;
  p.origin_y = kCaseH / 2.0;
  p.box = {0, 0, kCaseW, kCaseH};
  p.paint = [](Draw& d, int frame) {
    if (frame == 0) {
      // A dark rounded case with a light rim, and the hourglass at its left end.
      d.round_rect({0, 0, kCaseW, kCaseH}, 12, {18, 30, 34, 235});
      d.round_rect({1, 1, kCaseW - 1, kCaseH - 1}, 11, {150, 190, 190, 255}, 1, true);
      d.round_rect({7, 4, 7 + kFillW, 4 + kFillH}, 9, {40, 25, 20, 255});
      return;
    }
    // The fill spans the whole frame, so any cut from its top left shows sand colour; it is
    // brighter at the top, like the gauges.
    d.gradient_rect({0, 0, kCaseW, kCaseH}, {255, 214, 102, 255}, {214, 128, 28, 255});
    d.fill_rect({0, 2, kCaseW, 7}, {255, 245, 200, 255}, 0.45);
  };
  book.add(std::move(p));
}

}  // namespace vm::waves
