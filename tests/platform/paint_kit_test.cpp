// The painting toolkit: poses, figures that stay in their box, button plates, the shadow.
#include "platform/paint_kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

using paint::Pose;
using paint::PoseKind;
using paint::PoseShape;

TEST(PaintKit, PosesMoveTheFigureFrameByFrame) {
  PoseShape idle1 = paint::pose_shape({PoseKind::Idle, 0, 1});
  EXPECT_EQ(idle1.sx, 1);
  EXPECT_EQ(idle1.sy, 1);
  EXPECT_EQ(idle1.dx, 0);
  EXPECT_EQ(idle1.flash, 0);
  EXPECT_NE(paint::pose_shape({PoseKind::Idle, 1, 4}).sy, 1);  // breathing

  PoseShape w0 = paint::pose_shape({PoseKind::Walk, 0, 2}),
            w1 = paint::pose_shape({PoseKind::Walk, 1, 2});
  EXPECT_LT(w0.angle * w1.angle, 0);  // sways one way, then the other
  EXPECT_NE(w0.dy, w1.dy);            // and bobs
  EXPECT_EQ(paint::pose_shape({PoseKind::Walk, 2, 2}).angle, w0.angle);  // frames wrap

  Pose up{PoseKind::Attack, 0, 1, 0, -1};
  PoseShape held = paint::pose_shape(up);  // a strike shown as one held frame is full strength
  EXPECT_EQ(held.flash, 1);    // the impact flash at its front
  EXPECT_EQ(held.streaks, 1);  // speed lines on its flanks
  EXPECT_LT(held.dy, 0);       // lunges the way it faces
  EXPECT_EQ(held.dx, 0);
  EXPECT_GT(held.sy, 1);  // stretched along the lunge
  EXPECT_LT(held.sx, 1);  // and narrowed across it
  PoseShape right = paint::pose_shape({PoseKind::Attack, 0, 1, 1, 0});
  EXPECT_GT(right.dx, 0);
  EXPECT_GT(right.sx, 1);
  EXPECT_LT(right.angle, 0);  // leaning into a sideways lunge

  PoseShape shot = paint::pose_shape({PoseKind::Shoot, 0, 1});  // a shot down the field
  EXPECT_EQ(shot.flash, 1);   // the muzzle flash
  EXPECT_EQ(shot.streaks, 0);
  EXPECT_LT(shot.dy, 0);  // kicked back up, against the shot
  EXPECT_LT(shot.sy, 1);  // squashed along it
  EXPECT_GT(shot.sx, 1);

  PoseShape h0 = paint::pose_shape({PoseKind::Hurt, 0, 2}),
            h1 = paint::pose_shape({PoseKind::Hurt, 1, 2});
  EXPECT_GT(h0.tint.r, h0.tint.g + 100);  // knocked back in red
  EXPECT_EQ(h0.alpha, 1);
  EXPECT_LT(std::fabs(h0.angle), 30);
  EXPECT_GT(std::fabs(h1.angle), 60);  // then fallen over
  EXPECT_LT(h1.alpha, 0.8);            // and fading
  EXPECT_LT(h1.sy, 1);
  // It falls where it stood: the middle of its body stays over its feet's place.
  const double a = h1.angle * kPi / 180;
  EXPECT_NEAR(h1.dx - 0.5 * h1.sy * std::sin(a), 0, 0.02);
  EXPECT_EQ(paint::pose_shape({PoseKind::Hurt, 2, 2}).angle, h0.angle);  // frames wrap
}

TEST(PaintKit, FigureStaysInsideItsBoxInEveryPose) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  const Rect box{200, 300, 320, 420};
  paint::FigureStyle style;
  style.plate = Color{200, 50, 50, 255};
  style.mark = "👑";
  for (PoseKind kind : {PoseKind::Idle, PoseKind::Walk, PoseKind::Attack, PoseKind::Shoot, PoseKind::Hurt})
    for (int frame = 0; frame < 4; ++frame)
      for (double fy : {1.0, -1.0}) {
        if (fy < 0 && (kind == PoseKind::Idle || kind == PoseKind::Walk)) continue;  // they go by no facing
        canvas->begin_frame();
        paint::emoji_figure(canvas->draw(), "🐺", box, {kind, frame, 4, 0, fy}, style);
        test::Bounds b = test::CanvasProbe(*canvas).bounds();
        ASSERT_FALSE(b.empty());
        EXPECT_GE(b.x1, box.x1) << static_cast<int>(kind) << " " << frame;
        EXPECT_GE(b.y1, box.y1) << static_cast<int>(kind) << " " << frame;
        EXPECT_LE(b.x2, box.x2) << static_cast<int>(kind) << " " << frame;
        EXPECT_LE(b.y2, box.y2) << static_cast<int>(kind) << " " << frame;
        EXPECT_GT(b.height(), 0.6 * box.height());  // and fills most of it
      }
}

TEST(PaintKit, FigureInAPictureIsOutlinedInDark) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  canvas->begin_frame();
  canvas->draw().fill_rect({0, 0, 720, 1280}, kWhite);
  PictureDef pic;
  pic.name = "figure";
  pic.width = pic.height = 120;
  pic.paint = [](Draw& d, int) { paint::emoji_figure(d, "🍎", {0, 0, 120, 120}); };
  canvas->draw().sprite(pic, 0, 100, 100);
  test::CanvasProbe p(*canvas);
  // On white, the outline is the dark rim around the apple.
  EXPECT_GT(p.count([](Color c) { return c.r < 110 && c.g < 110 && c.b < 110; }), 150);
}

TEST(PaintKit, PressedButtonIsDarker) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  canvas->begin_frame();
  const Color blue{60, 160, 220, 255};
  paint::button_plate(canvas->draw(), {50, 50, 350, 140}, blue, false, "상점");
  paint::button_plate(canvas->draw(), {50, 200, 350, 290}, blue, true, "상점");
  test::CanvasProbe p(*canvas);
  Color up = p.at(70, 110), down = p.at(70, 260);  // the face beside the label
  EXPECT_GT(up.b, down.b + 20);
  EXPECT_TRUE(test::near(up, blue, 12)) << up;
  // Bevel: the top rim is lighter and the bottom rim darker than the face.
  Color top = p.at(200, 51), bottom = p.at(200, 138);
  EXPECT_GT(top.g, up.g);
  EXPECT_LT(bottom.g, up.g);
  // The label is drawn in the middle.
  EXPECT_GT(p.count([](Color c) { return c.r > 240 && c.g > 240 && c.b > 240; }), 50);
}

TEST(PaintKit, ShadowPictureScalesByWidthOverAHundred) {
  PictureBook book;
  const PictureDef& s = paint::add_shadow_picture(book);
  EXPECT_EQ(book.find("shadow"), &s);
  EXPECT_EQ(s.width, 100);
  EXPECT_EQ(s.height, 100);
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  canvas->begin_frame();
  canvas->draw().fill_rect({0, 0, 720, 1280}, kWhite);
  canvas->draw().sprite(s, 0, 360, 640, 2, 2, 0, kWhite, 0.5);
  test::CanvasProbe p(*canvas);
  test::Bounds b = p.bounds([](Color c) { return c.r < 250; });
  EXPECT_NEAR(b.width(), 196, 6);
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 360, 2);
  EXPECT_NEAR((b.y1 + b.y2) / 2.0, 640, 2);
  EXPECT_LT(b.height(), b.width() / 2);  // flat on the ground
  Color centre = p.at(360, 640), rim = p.at(360 + 90, 640);
  EXPECT_LT(centre.r, rim.r);  // soft: darkest in the middle
  EXPECT_GT(centre.r, 100);    // and never black at half opacity
}

TEST(PaintKit, ShadeDarkensAndLightens) {
  const Color c{100, 50, 200, 77};
  EXPECT_EQ(paint::shade(c, 0.5), (Color{50, 25, 100, 77}));
  EXPECT_EQ(paint::shade(c, 2), (Color{255, 255, 255, 77}));
  EXPECT_EQ(paint::shade(c, 1), c);
  EXPECT_EQ(paint::multiply(c, kWhite), c);
  EXPECT_EQ(paint::multiply(c, kBlack), (Color{0, 0, 0, 77}));
}

}  // namespace
}  // namespace vm
