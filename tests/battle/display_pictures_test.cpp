// The battle display's pictures as a player reads them: the hero's face stays bright under
// the experience shade, the level fits its badge, and the revive countdown's number stands on
// a pale plate over any field.
#include "battle/display_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/ui.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

double luminance(Color c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

double mean_luminance(const test::CanvasProbe& p, const Rect& r) {
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(r.y1); y < static_cast<int>(r.y2); ++y)
    for (int x = static_cast<int>(r.x1); x < static_cast<int>(r.x2); ++x, ++n) sum += luminance(p.at(x, y));
  return n ? sum / n : 0;
}

class DisplayPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = SdlCanvas::headless();
    ASSERT_NE(canvas, nullptr);
    add_display_pictures(PictureBook::game());
  }
  std::unique_ptr<SdlCanvas> canvas;
};

// The face, as the display draws it, with the shade over `unfilled` of it.
double face_brightness(SdlCanvas& canvas, double unfilled) {
  PictureBook& book = PictureBook::game();
  const PictureDef& face = book.get(kFacePicture);
  const PictureDef& shade = book.get(kExpShadePicture);
  canvas.begin_frame();
  canvas.draw().fill_rect({0, 0, 720, 1280}, {20, 35, 38, 255});
  canvas.draw().sprite(face, 1, 139, 0);
  if (unfilled > 0) canvas.draw().sprite_part(shade, 0, {0, 0, static_cast<double>(shade.width), shade.height * unfilled}, 139, 3);
  canvas.draw().sprite(face, 0, 139, 0);
  return mean_luminance(test::CanvasProbe(canvas), {149, 10, 229, 100});
}

TEST_F(DisplayPictures, TheFaceUnderTheExperienceShadeIsNotGreyedOut) {
  const double full = face_brightness(*canvas, 0);
  const double shaded = face_brightness(*canvas, 1);  // no experience yet this level
  EXPECT_LT(shaded, full - 10);                       // the share to earn still shows
  EXPECT_GT(shaded, 0.7 * full);                      // but the face stays lit
}

TEST_F(DisplayPictures, TheLevelFitsItsBadgeUpToFourDigits) {
  for (const char* level : {"1", "57", "99", "123", "999", "1000"}) {
    const Size s = canvas->draw().text_size(level, level_style(level));
    EXPECT_LE(s.w, 2 * kLevelBadgeRadius - 2) << level;
    EXPECT_LE(s.h, 2 * kLevelBadgeRadius + 2) << level;
  }
  // One and two digits keep the small font's own size.
  EXPECT_EQ(level_style("57").size, 22);
}

TEST_F(DisplayPictures, TheCountdownStandsOnAPalePlateOverDarkAndLightFields) {
  const PictureDef& plate = PictureBook::game().get(kCountdownPicture);
  EXPECT_EQ(plate.frames, 2 * kCountdownSeconds);
  for (Color field : {Color{0, 0, 0, 255}, Color{255, 255, 255, 255}, Color{70, 30, 26, 255}})
    for (int frame = 0; frame < plate.frames; ++frame) {
      canvas->begin_frame();
      canvas->draw().fill_rect({0, 0, 720, 1280}, field);
      canvas->draw().sprite(plate, frame, 360, 440);
      test::CanvasProbe p(*canvas);
      // Where the dark number goes, the plate is pale and opaque whatever lies under it.
      EXPECT_GT(mean_luminance(p, {330, 415, 390, 465}), 215) << frame;
      // And its rim sets it off from a pale field.
      double rim = 255;
      for (int y = 440 + 40; y < 440 + 56; ++y) rim = std::min(rim, luminance(p.at(360, y)));
      EXPECT_LT(rim, 140) << frame;
    }
}

TEST(Countdown, ItsPlateShowsTheSecondsLeftAndWhetherItEndsInTheDefeat) {
  EXPECT_EQ(countdown_frame(4, 0), 4);
  EXPECT_EQ(countdown_frame(0, 0), 0);
  EXPECT_EQ(countdown_frame(3, 1), kCountdownSeconds + 3);  // a hunt's
  EXPECT_EQ(countdown_frame(-1, 0), 0);                     // the revive spell's -1 in a hunt
  EXPECT_EQ(countdown_frame(9, 0), kCountdownSeconds - 1);
}

}  // namespace
}  // namespace vm
