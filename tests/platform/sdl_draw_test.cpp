// The SDL drawing backend on the headless canvas: shapes, pictures, text, glyphs, stills.
#include "platform/sdl_draw.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "platform/log.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

using test::Bounds;
using test::CanvasProbe;
using test::near;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

// Gives each test its own off-screen canvas with a frame already begun. A failed assertion in
// SetUp keeps the test body from running, so the bodies can use the canvas without checking it
// again.
class SdlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = SdlCanvas::headless();
    ASSERT_NE(canvas, nullptr);
    canvas->begin_frame();
  }
  Draw& d() { return canvas->draw(); }
  CanvasProbe probe() { return CanvasProbe(*canvas); }

  std::unique_ptr<SdlCanvas> canvas;
};

// A 32 x 32 picture, red on its left half and blue on its right, so mirroring shows.
PictureDef halves(double ox, double oy, int* paints = nullptr) {
  PictureDef p;
  p.name = "halves";
  p.width = 32;
  p.height = 32;
  p.origin_x = ox;
  p.origin_y = oy;
  p.box = {0, 0, 32, 32};
  // The painter keeps the counter's address, so the counter must outlive the picture. Leaving it
  // null turns the counting off.
  p.paint = [paints](Draw& d, int) {
    if (paints) ++*paints;
    d.fill_rect({0, 0, 16, 32}, kRed);
    d.fill_rect({16, 0, 32, 32}, kBlue);
  };
  return p;
}

// The two tests leave a gap between them: an even mix such as (128, 0, 128) is neither reddish nor
// bluish, so a blurred seam cannot pass for either half.
bool reddish(Color c) { return c.r > 128 && c.b < 100; }
bool bluish(Color c) { return c.b > 128 && c.r < 100; }

// A rectangle includes its left and top edges but not its right and bottom ones. The one from 10
// to 20 fills pixels 10 to 19, which is why 9 and 20 must still be black.
TEST_F(SdlDrawTest, FilledRectCoversExactlyItsPixelsAndBlendsByAlpha) {
  d().fill_rect({10, 10, 20, 20}, kRed);
  d().fill_rect({15, 15, 25, 25}, kWhite, 0.5);
  d().fill_rect({30, 10, 40, 20}, Color{0, 255, 0, 128});  // the colour's own alpha counts too
  canvas->present();
  CanvasProbe p = probe();
  EXPECT_EQ(p.at(10, 10), kRed);
  EXPECT_EQ(p.at(14, 19), kRed);
  EXPECT_EQ(p.at(9, 10), kBlack);
  EXPECT_EQ(p.at(20, 10), kBlack);
  EXPECT_TRUE(near(p.at(17, 17), {255, 128, 128, 255})) << p.at(17, 17);  // white over red
  EXPECT_TRUE(near(p.at(22, 22), {128, 128, 128, 255})) << p.at(22, 22);  // white over black
  EXPECT_TRUE(near(p.at(35, 15), {0, 128, 0, 255})) << p.at(35, 15);
}

// A translucent shape must blend each of its pixels once: a primitive that draws some
// pixels twice shows darker seams or rims.
TEST_F(SdlDrawTest, TranslucentShapesBlendEveryPixelOnce) {
  // The corners run in order round a convex five-sided shape; no edges cross.
  const Point star[] = {{100, 10}, {190, 80}, {150, 190}, {50, 190}, {10, 80}};
  struct Case {
    const char* name;
    std::function<void(Draw&)> draw;
  } cases[] = {
      {"round_rect",
       [](Draw& d) {
         d.round_rect({10, 10, 190, 150}, 30, kWhite, 0.5);
       }},
      {"circle", [](Draw& d) { d.circle(100, 100, 70, kWhite, 0.5); }},
      {"thick ring", [](Draw& d) { d.circle(100, 100, 70, kWhite, 0.5, true, 9); }},
      {"ellipse", [](Draw& d) { d.ellipse(100, 100, 90, 40, kWhite, 0.5); }},
      {"polygon", [&](Draw& d) { d.polygon(star, kWhite, 0.5); }},
      {"gradient",
       [](Draw& d) {
         d.gradient_rect({10, 10, 190, 190}, kWhite, kWhite, 0.5);
       }},
      {"thick outline",
       [](Draw& d) {
         d.outline_rect({10, 10, 190, 190}, kWhite, 6, 0.5);
       }},
      {"thick line", [](Draw& d) { d.line(10, 10, 190, 150, kWhite, 9, 0.5); }},
  };
  // Half-opaque white over black gives about 128. A pixel blended twice would reach about 191 and
  // one only partly covered would stay darker, so both fall outside the band from 125 to 130.
  // Requiring every lit pixel to be in the band catches either.
  for (const Case& c : cases) {
    canvas->begin_frame();
    c.draw(d());
    CanvasProbe p = probe();
    int lit = p.count(CanvasProbe::not_black);
    int even =
        p.count([](Color x) { return x.r >= 125 && x.r <= 130 && x.r == x.g && x.g == x.b; });
    // Without this a shape that drew nothing would pass, as zero would equal zero.
    EXPECT_GT(lit, 200) << c.name;
    EXPECT_EQ(even, lit) << c.name;
  }
}

TEST_F(SdlDrawTest, GradientRunsFromTopColourToBottomColour) {
  d().gradient_rect({0, 0, 100, 200}, kRed, kBlue);
  // Two pixels from either end the colour is still almost pure. Halfway down, at 100 of 200, red
  // and blue each stand near 128.
  CanvasProbe p = probe();
  EXPECT_GT(p.at(50, 2).r, 240);
  EXPECT_GT(p.at(50, 197).b, 240);
  Color mid = p.at(50, 100);
  EXPECT_NEAR(mid.r, 128, 8);
  EXPECT_NEAR(mid.b, 128, 8);
}

TEST_F(SdlDrawTest, PictureFrameIsPaintedAtFirstUseAndThenCached) {
  int paints = 0;
  PictureDef pic = halves(16, 16, &paints);
  pic.frames = 2;
  EXPECT_EQ(paints, 0);
  // Twelve sprites are drawn but only two frame indices are used. They alternate, so painting one
  // must not push the other out of the cache, and the cache has to survive begin_frame.
  for (int frame = 0; frame < 6; ++frame) {
    canvas->begin_frame();
    d().sprite(pic, frame % 2, 100, 100);
    d().sprite(pic, frame % 2, 200, 100);
    // The picture is centred on 100, so x = 90 lies in its left half.
    EXPECT_TRUE(reddish(probe().at(90, 100)));
  }
  EXPECT_EQ(paints, 2);  // once per frame index
}

TEST_F(SdlDrawTest, TranslucentPaintKeepsItsColourInThePicture) {
  PictureDef pic = halves(0, 0);
  pic.paint = [](Draw& d, int) {
    d.fill_rect({0, 0, 32, 32}, kWhite, 0.5);
    d.circle(16, 16, 10, kRed, 0.5);
  };
  d().sprite(pic, 0, 0, 0);
  CanvasProbe p = probe();
  // Painted onto a transparent frame, the colour must not come out premultiplied again.
  EXPECT_TRUE(near(p.at(2, 2), {128, 128, 128, 255}, 4)) << p.at(2, 2);
  // White at half strength leaves 128 on black; red at half strength over that gives 255 / 2 + 128
  // / 2 = 191 in red and 64 in the other two. Going through the picture must give the same as
  // painting straight onto the canvas.
  EXPECT_TRUE(near(p.at(16, 16), {191, 64, 64, 255}, 5)) << p.at(16, 16);
}

TEST_F(SdlDrawTest, SpritePlacesItsOriginScalesMirrorsAndTurns) {
  PictureDef centred = halves(16, 16);
  PictureDef cornered = halves(0, 0);
  // Scaling, mirroring and turning all happen about the origin, which stays at (100, 100). Scale 2
  // by 0.5 on the centred picture reaches 32 to each side and 8 up and down, hence 68 to 132 and
  // 92 to 108. With the origin in the corner, mirroring swings the picture over to 68 to 100. A
  // positive angle turns anticlockwise, so at 90 the red left half ends up at the bottom.
  struct Case {
    const char* name;
    const PictureDef* pic;
    double xs, ys, angle;
    Bounds expected;
    int red_x, red_y;  // a pixel that must be red
    int blue_x, blue_y;
  } cases[] = {
      {"plain", &centred, 1, 1, 0, {84, 84, 116, 116}, 90, 100, 110, 100},
      {"mirrored", &centred, -1, 1, 0, {84, 84, 116, 116}, 110, 100, 90, 100},
      {"stretched", &centred, 2, 0.5, 0, {68, 92, 132, 108}, 75, 100, 125, 100},
      {"mirrored stretched", &centred, -2, 1, 0, {68, 84, 132, 116}, 125, 100, 75, 100},
      {"upside down", &centred, 1, -1, 0, {84, 84, 116, 116}, 90, 100, 110, 100},
      {"turned 90 ccw", &centred, 1, 1, 90, {84, 84, 116, 116}, 100, 110, 100, 90},
      {"corner origin", &cornered, 1, 1, 0, {100, 100, 132, 132}, 105, 110, 125, 110},
      {"corner mirrored", &cornered, -1, 1, 0, {68, 100, 100, 132}, 95, 110, 75, 110},
      {"corner turned 180", &cornered, 1, 1, 180, {68, 68, 100, 100}, 95, 90, 75, 90},
  };
  for (const Case& c : cases) {
    canvas->begin_frame();
    d().sprite(*c.pic, 0, 100, 100, c.xs, c.ys, c.angle);
    CanvasProbe p = probe();
    Bounds b = p.bounds();
    // One pixel of slack allows for rounding at the edges of scaled or turned pictures.
    EXPECT_NEAR(b.x1, c.expected.x1, 1) << c.name;
    EXPECT_NEAR(b.y1, c.expected.y1, 1) << c.name;
    EXPECT_NEAR(b.x2, c.expected.x2, 1) << c.name;
    EXPECT_NEAR(b.y2, c.expected.y2, 1) << c.name;
    EXPECT_TRUE(reddish(p.at(c.red_x, c.red_y))) << c.name << " " << p.at(c.red_x, c.red_y);
    EXPECT_TRUE(bluish(p.at(c.blue_x, c.blue_y))) << c.name << " " << p.at(c.blue_x, c.blue_y);
  }
}

TEST_F(SdlDrawTest, SpriteTintAndAlphaModulateThePicture) {
  PictureDef pic = halves(0, 0);
  pic.paint = [](Draw& d, int) { d.fill_rect({0, 0, 32, 32}, kWhite); };
  // The tint multiplies the picture's colours, so white becomes exactly the tint.
  d().sprite(pic, 0, 0, 0, 1, 1, 0, Color{255, 0, 0, 255});
  d().sprite(pic, 0, 40, 0, 1, 1, 0, kWhite, 0.5);
  CanvasProbe p = probe();
  EXPECT_EQ(p.at(10, 10), kRed);
  EXPECT_TRUE(near(p.at(50, 10), {128, 128, 128, 255})) << p.at(50, 10);
}

TEST_F(SdlDrawTest, SpritePartDrawsTheCutWithItsTopLeftAtThePoint) {
  PictureDef pic = halves(16, 16);
  // The cut is the 16 by 16 top right quarter, which is blue. It lands with its corner at the
  // given point; the picture's origin of (16, 16) plays no part here.
  d().sprite_part(pic, 0, {16, 0, 32, 16}, 200, 300);
  // Were this drawn after all, the bounds below would stretch to x = 400 and fail.
  d().sprite_part(pic, 0, {0, 0, 32, 0}, 400, 300);  // an empty cut draws nothing
  CanvasProbe p = probe();
  Bounds b = p.bounds();
  EXPECT_EQ(b.x1, 200);
  EXPECT_EQ(b.y1, 300);
  EXPECT_EQ(b.x2, 216);
  EXPECT_EQ(b.y2, 316);
  EXPECT_TRUE(bluish(p.at(208, 308)));
}

// Painting a picture redirects drawing from the canvas to the picture. Each level has to put back
// the target it found, or later calls would go to the wrong place.
TEST_F(SdlDrawTest, PaintingMidFrameAndNestedPicturesRestoreTheTarget) {
  PictureDef inner = halves(0, 0);
  inner.paint = [](Draw& d, int) { d.fill_rect({0, 0, 32, 32}, kGreen); };
  PictureDef outer = halves(0, 0);
  outer.width = 64;
  outer.paint = [&inner](Draw& d, int) {
    d.fill_rect({0, 0, 64, 32}, kBlue);
    // Back in the outer picture's painter, this places the inner one at its right half.
    d.sprite(inner, 0, 32, 0);  // painted while outer is being painted
  };
  d().fill_rect({0, 0, 10, 10}, kRed);
  d().sprite(outer, 0, 100, 100);  // painted in the middle of the frame
  // This shape reaches the canvas only if the target was restored after both paintings.
  d().fill_rect({300, 300, 310, 310}, kRed);
  CanvasProbe p = probe();
  EXPECT_EQ(p.at(5, 5), kRed);
  EXPECT_EQ(p.at(305, 305), kRed);
  EXPECT_EQ(p.at(110, 110), kBlue);
  // The inner picture starts at 100 + 32 = 132, so 140 falls within it.
  EXPECT_EQ(p.at(140, 110), kGreen);
}

// The sprite call inside the painter asks for the frame that is still being painted, which would
// recurse without end. That inner call is refused with one error, and the rest of the painting is
// kept.
TEST_F(SdlDrawTest, PictureThatDrawsItselfIsStoppedAndLogged) {
  int errors = 0;
  log::Sink old =
      log::set_sink([&](log::Level l, const std::string&) { errors += l == log::Level::Error; });
  PictureDef pic = halves(0, 0);
  // Captured by reference, so the painter draws this very object and not a copy of it.
  pic.paint = [&pic](Draw& d, int) {
    d.fill_rect({0, 0, 32, 32}, kGreen);
    d.sprite(pic, 0, 0, 0);
  };
  d().sprite(pic, 0, 10, 10);
  // The second sprite reuses the finished frame. The painter does not run again, so the error
  // count stays at one.
  d().sprite(pic, 0, 50, 10);
  log::set_sink(std::move(old));
  EXPECT_EQ(errors, 1);
  // This pixel belongs to the second sprite, which covers 50 to 82, and shows the green painted
  // before the refused call.
  EXPECT_EQ(probe().at(60, 20), kGreen);
}

// The fraction is clamped to 0 to 1, and a NaN counts as 0. Both the filled length and the fill
// colour follow the clamped value: at 0.5 the bar ends at 150, in the colour halfway between empty
// and full.
TEST_F(SdlDrawTest, HealthBarFillsFromTheLeftInTheBlendedColour) {
  const Color empty{255, 0, 0, 255}, full{0, 128, 0, 255};
  struct Case {
    double fraction;
    int filled_to;  // the first x left unfilled
  } cases[] = {{0.5, 150}, {1.0, 200},  {1.7, 200},
               {0.0, 100}, {-0.3, 100}, {std::numeric_limits<double>::quiet_NaN(), 100}};
  for (const Case& c : cases) {
    canvas->begin_frame();
    d().health_bar({100, 50, 200, 60}, c.fraction, empty, full, kWhite, Color{0, 0, 80, 255});
    CanvasProbe p = probe();
    Color expect =
        blend(empty, full, std::clamp(std::isnan(c.fraction) ? 0 : c.fraction, 0.0, 1.0));
    // An empty bar has no filled pixel to look at. For a full one the sample is 198, just inside
    // the border at 199.
    if (c.filled_to > 102) {
      EXPECT_TRUE(near(p.at(c.filled_to - 2, 55), expect)) << c.fraction;
    }
    // A full bar has no unfilled part, so only the border would be found there.
    if (c.filled_to < 198) {
      EXPECT_EQ(p.at(c.filled_to + 1, 55), (Color{0, 0, 80, 255})) << c.fraction;
    }
    // The border lies inside the rectangle: 100 is already border, while 99 is untouched.
    EXPECT_EQ(p.at(100, 55), kWhite) << c.fraction;  // border
    EXPECT_EQ(p.at(150, 50), kWhite) << c.fraction;
    EXPECT_EQ(p.at(99, 55), kBlack) << c.fraction;
  }
}

TEST_F(SdlDrawTest, KoreanAndEnglishTextDrawWhereTextSizeSays) {
  for (const char* text : {"공격력 상승", "Attack 1100"}) {
    canvas->begin_frame();
    TextStyle st;
    st.font = FontRole::Headline;
    // The outline would add pixels around the letters, so it is off while the bounds are compared
    // with the measured size.
    st.outline = false;
    d().text(100, 200, text, st);
    Size s = d().text_size(text, st);
    Bounds b = probe().bounds();
    ASSERT_FALSE(b.empty()) << text;
    EXPECT_GE(b.x1, 100 - 1) << text;
    EXPECT_GE(b.y1, 200 - 1) << text;
    EXPECT_LE(b.x2, 100 + s.w + 1) << text;
    EXPECT_LE(b.y2, 200 + s.h + 1) << text;
    // The ink may be a little narrower than the measured width, because letters carry blank space
    // at their sides, and clearly lower than the line height. The lower limits catch text that is
    // cut short or replaced by something small.
    EXPECT_GT(b.width(), 0.85 * s.w) << text;
    EXPECT_GT(b.height(), 0.5 * s.h) << text;
    EXPECT_NEAR(s.h, 40 * 1.15, 10) << text;  // about the role's pixel size
  }
}

// A # in the text starts a new line. Two lines measure about twice the height of one, and the
// width is that of the widest line, not the sum.
TEST_F(SdlDrawTest, HashBreaksTheLine) {
  TextStyle st;
  st.font = FontRole::Story;
  st.outline = false;
  Size one = d().text_size("첫 줄", st);
  Size two = d().text_size("첫 줄#둘째 줄", st);
  EXPECT_NEAR(two.h, 2 * one.h, 0.15 * one.h);
  EXPECT_LT(two.w, 2 * one.w);  // side by side it would be far wider
  d().text(50, 50, "첫 줄#둘째 줄", st);
  Bounds b = probe().bounds();
  EXPECT_GT(b.height(), 1.5 * one.h);
  EXPECT_NO_FATAL_FAILURE(d().text(50, 400, "##", st));
  // Two breaks with nothing between them make three empty lines, and each still takes its full
  // height.
  EXPECT_NEAR(d().text_size("##", st).h, 3 * one.h, 0.2 * one.h);
}

TEST_F(SdlDrawTest, TextAlignsToTheAnchor) {
  struct Case {
    HAlign h;
    VAlign v;
  } cases[] = {{HAlign::Left, VAlign::Top},
               {HAlign::Center, VAlign::Middle},
               {HAlign::Right, VAlign::Bottom}};
  TextStyle st;
  st.font = FontRole::Large;
  st.outline = false;
  for (const Case& c : cases) {
    st.halign = c.h;
    st.valign = c.v;
    Size s = d().text_size("HELLO", st);
    canvas->begin_frame();
    d().text(360, 640, "HELLO", st);
    Bounds b = probe().bounds();
    // The anchor is the left edge, the middle or the right edge of the measured block. For a block
    // 100 wide, anchored at 360, the left edge comes to 360, 310 or 260. The vertical rule is the
    // same.
    double left = c.h == HAlign::Left ? 360 : c.h == HAlign::Center ? 360 - s.w / 2 : 360 - s.w;
    double top = c.v == VAlign::Top ? 640 : c.v == VAlign::Middle ? 640 - s.h / 2 : 640 - s.h;
    EXPECT_NEAR(b.x1, left, 6);
    EXPECT_NEAR(b.x2, left + s.w, 6);
    // Capitals do not fill the line height, so vertically the ink is only required to stay within
    // the block; sideways it must nearly meet both edges.
    EXPECT_GE(b.y1, top - 1);
    EXPECT_LE(b.y2, top + s.h + 1);
  }
}

TEST_F(SdlDrawTest, TextScaleAlphaGradientAndOutline) {
  TextStyle st;
  st.font = FontRole::Title;
  st.outline = false;
  Size base = d().text_size("MM", st);
  // The scale applies to the measured size as well as to the drawing, so layouts can rely on
  // text_size.
  st.scale = 0.5;
  Size half = d().text_size("MM", st);
  EXPECT_NEAR(half.w, base.w / 2, 1);
  EXPECT_NEAR(half.h, base.h / 2, 1);

  st.scale = 1;
  st.color = kRed;
  st.gradient_to = kBlue;
  d().text(100, 100, "MM", st);
  CanvasProbe p = probe();
  Bounds b = p.bounds();
  // The samples are taken a few pixels in from the left, to hit the upright stroke of the M near
  // its top and its foot. The text colour rules at the top and gradient_to at the bottom.
  Color top = p.at(b.x1 + 6, b.y1 + 3), bottom = p.at(b.x1 + 6, b.y2 - 3);
  EXPECT_GT(top.r, top.b) << top;
  EXPECT_GT(bottom.b, bottom.r) << bottom;

  // White text with a black outline on white: only the outline shows.
  canvas->begin_frame();
  d().fill_rect({0, 0, 720, 400}, kWhite);
  TextStyle outlined;
  outlined.font = FontRole::Large;
  outlined.outline_color = kBlack;
  d().text(100, 100, "OK", outlined);
  int dark = probe().count([](Color c) { return c.r < 60; });
  EXPECT_GT(dark, 100);

  canvas->begin_frame();
  TextStyle faint;
  faint.font = FontRole::Large;
  faint.outline = false;
  faint.alpha = 0.5;
  d().text(100, 100, "I", faint);
  int brightest = 0;
  CanvasProbe q = probe();
  // count is used here only to visit the pixels; the lambda keeps the highest red value and its
  // returned false is of no interest.
  q.count([&](Color c) {
    brightest = std::max<int>(brightest, c.r);
    return false;
  });
  // The solid middle of the stroke is half-opaque white on black, so the maximum is 128. Smoothed
  // edges are darker and do not affect it.
  EXPECT_NEAR(brightest, 128, 4);
}

// An empty string has no height at all, unlike a string made of line breaks, whose empty lines do
// count.
TEST_F(SdlDrawTest, EmptyTextDrawsNothingAndMeasuresZero) {
  TextStyle st;
  d().text(10, 10, "", st);
  Size s = d().text_size("", st);
  EXPECT_EQ(s.w, 0);
  EXPECT_EQ(s.h, 0);
  EXPECT_TRUE(probe().bounds().empty());
}

TEST(SdlTextCache, KeepsTheRecentlyUsedBlocksWithinItsBound) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  SdlFonts fonts;
  // Room for three blocks. The cache is declared after the canvas and the fonts it is built on, so
  // it is destroyed before them.
  SdlTextCache cache(canvas->renderer(), fonts, 3);
  TextStyle st;
  const TextBlock* a = cache.get("a", st);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.get("a", st), a);  // the same block again
  // After b and c the cache is full with a as the oldest. Fetching a again moves it to the front,
  // which leaves b as the one to go when d needs a place. Dropping by age of creation would have
  // removed a instead.
  cache.get("b", st);
  cache.get("c", st);
  cache.get("a", st);  // a is now the most recent
  cache.get("d", st);  // so b goes
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_TRUE(cache.cached("a", st));
  EXPECT_FALSE(cache.cached("b", st));
  EXPECT_TRUE(cache.cached("c", st));
  EXPECT_TRUE(cache.cached("d", st));
  // The same text in another style is another block, so a change of colour cannot return an old
  // picture.
  TextStyle red = st;
  red.color = kRed;
  EXPECT_FALSE(cache.cached("a", red));  // colour is part of the key
}

TEST_F(SdlDrawTest, GlyphDrawsTheEmojiCentredAtItsSize) {
  d().glyph("🍎", 360, 640, 100);
  CanvasProbe p = probe();
  Bounds b = p.bounds();
  ASSERT_FALSE(b.empty());
  // The ink need not sit exactly in the middle of its glyph, hence the six pixels of tolerance.
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 360, 6);
  EXPECT_NEAR((b.y1 + b.y2) / 2.0, 640, 6);
  EXPECT_LE(b.height(), 101);
  EXPECT_GE(b.height(), 80);
  EXPECT_GT(p.count([](Color c) { return c.r > 150 && c.g < 90 && c.b < 90; }), 1000);  // red apple

  canvas->begin_frame();
  // The tint multiplies here too. Black wipes out the colours, which tells a tinted glyph from one
  // drawn in its own red.
  d().glyph("🍎", 360, 640, 100, 0, kBlack);
  EXPECT_EQ(probe().count([](Color c) { return c.r > 40; }), 0);  // tinted black
}

// Compares the average x of the lit pixels with and without mirroring. If the hand's average lies
// at 350, ten left of the anchor, the mirrored one has to lie near 370.
TEST_F(SdlDrawTest, GlyphMirrorFlipsIt) {
  auto centre_of_mass = [&](bool mirror) {
    canvas->begin_frame();
    d().glyph("👉", 360, 640, 120, 0, kWhite, 1, mirror);
    CanvasProbe p = probe();
    double sum = 0;
    int n = 0;
    for (int y = 560; y < 720; ++y)
      for (int x = 280; x < 440; ++x)
        if (CanvasProbe::not_black(p.at(x, y))) {
          sum += x;
          ++n;
        }
    // The division is guarded against a glyph that drew nothing. Such a drawing gives 0 both
    // times, which fails the mirrored check below.
    return sum / std::max(n, 1);
  };
  double plain = centre_of_mass(false), mirrored = centre_of_mass(true);
  // A symmetrical glyph would pass the next check even if mirroring did nothing.
  EXPECT_GT(std::abs(plain - 360), 3);  // the hand is lopsided
  EXPECT_NEAR(mirrored - 360, -(plain - 360), 2);
}

TEST_F(SdlDrawTest, MissingGlyphDrawsNothingAndIsLoggedOnce) {
  int warnings = 0;
  log::Sink old =
      log::set_sink([&](log::Level l, const std::string&) { warnings += l == log::Level::Warn; });
  // The letter is asked for twice; the first failure is remembered, so the second adds no warning.
  d().glyph("Q", 100, 100, 80);  // the emoji face has no letters
  d().glyph("Q", 200, 100, 80);
  log::set_sink(std::move(old));
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(probe().bounds().empty());
}

// A still is a copy of the canvas that can be drawn back later. The frame mixes a gradient, a
// glyph and text so that a shift, a filter or a second blending would change at least some pixels,
// and not one may differ.
TEST_F(SdlDrawTest, StillReproducesTheCanvas) {
  d().gradient_rect({0, 0, 720, 1280}, kRed, kBlue);
  d().glyph("🐺", 360, 400, 200);
  d().text(100, 900, "멈춤 Pause", TextStyle{});
  std::vector<std::uint32_t> before = probe().pixels();
  std::shared_ptr<Still> still = d().capture_still();
  ASSERT_NE(still, nullptr);

  canvas->begin_frame();
  ASSERT_TRUE(d().draw_still(still.get()));
  std::vector<std::uint32_t> after = probe().pixels();
  int differ = 0;  // in colour; the canvas is opaque whatever its alpha bytes say
  for (std::size_t i = 0; i < after.size(); ++i)
    differ += ((after[i] ^ before[i]) & 0xffffffu) != 0;
  EXPECT_EQ(differ, 0);

  // A new frame starts black, so a half-opaque still shows its colours at half strength: the red
  // near the top falls from 255 to about 128.
  canvas->begin_frame();
  ASSERT_TRUE(d().draw_still(still.get(), 0.5));
  EXPECT_TRUE(near(probe().at(360, 2), {128, 0, 0, 255}, 4)) << probe().at(360, 2);

  EXPECT_FALSE(d().draw_still(nullptr));
  // The still goes with the other textures. Drawing it then returns false, and a caller has to be
  // ready for that even while it holds a still.
  canvas->sdl_draw().drop_textures();  // as after a device reset
  EXPECT_FALSE(d().draw_still(still.get()));
}

// A still belongs to the canvas it was taken from. Another canvas refuses it with false instead of
// drawing.
TEST_F(SdlDrawTest, StillFromAnotherCanvasDoesNotDraw) {
  auto other = SdlCanvas::headless();
  ASSERT_NE(other, nullptr);
  std::shared_ptr<Still> foreign = other->draw().capture_still();
  ASSERT_NE(foreign, nullptr);
  EXPECT_FALSE(d().draw_still(foreign.get()));
  // The order matters: the canvas goes first, so the still is released when its canvas no longer
  // exists.
  other.reset();
  foreign.reset();  // outliving its canvas is harmless
}

TEST_F(SdlDrawTest, DroppedTexturesArePaintedAgainAtNextUse) {
  int paints = 0;
  PictureDef pic = halves(0, 0, &paints);
  d().sprite(pic, 0, 0, 0);
  // Losing the textures empties the picture cache, so the next sprite runs its painter once more.
  // That makes two paintings in all. Text drawn afterwards has to work as well.
  canvas->textures_lost();
  canvas->begin_frame();
  d().sprite(pic, 0, 0, 0);
  d().text(100, 100, "again", TextStyle{});
  EXPECT_EQ(paints, 2);
  CanvasProbe p = probe();
  EXPECT_TRUE(reddish(p.at(5, 5)));
  // The picture is pure red and blue, so pixels high in both red and green can only come from the
  // text.
  EXPECT_FALSE(p.bounds([](Color c) { return c.r > 200 && c.g > 200; }).empty());
}

TEST_F(SdlDrawTest, SavePngWritesTheWholeCanvas) {
  d().fill_rect({0, 0, 360, 1280}, kRed);
  // The process number keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("vm_draw_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "shot.png";
  ASSERT_TRUE(canvas->save_png(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 720);
  EXPECT_EQ(loaded->h, 1280);
  // A PNG may load in various pixel layouts. Converting to one fixed layout lets a pixel be read
  // as a single number, 0xAARRGGBB.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(argb, nullptr);
  auto pixel = [&](int x, int y) {
    // pitch is the length of a row in bytes and can include padding; divided by 4 it gives the
    // step between rows in pixels.
    return static_cast<const std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
  };
  EXPECT_EQ(pixel(10, 640), 0xffff0000u);
  // Right of x = 360 nothing was drawn, and the file must show that as opaque black, not as
  // transparent.
  EXPECT_EQ(pixel(700, 640), 0xff000000u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);

  // The failure below is expected, so its log output is swallowed. Missing folders are not created
  // by save_png; it returns false.
  log::Sink old = log::set_sink([](log::Level, const std::string&) {});
  EXPECT_FALSE(canvas->save_png(dir / "no such folder" / "shot.png"));
  log::set_sink(std::move(old));
  std::filesystem::remove_all(dir);
}

TEST_F(SdlDrawTest, ReadPixelAnswersInsideTheCanvasOnly) {
  // Fills only the last pixel of the canvas, to show that the largest valid position is (719,
  // 1279) and that 720 is already outside.
  d().fill_rect({719, 1279, 720, 1280}, kGreen);
  Color c;
  ASSERT_TRUE(canvas->read_pixel(719, 1279, c));
  EXPECT_EQ(c, kGreen);
  EXPECT_FALSE(canvas->read_pixel(720, 0, c));
  EXPECT_FALSE(canvas->read_pixel(0, -1, c));
  // Without a window there is nothing to scale, so positions map to themselves.
  Point p = canvas->window_to_canvas(12, 34);
  EXPECT_EQ(p.x, 12);
  EXPECT_EQ(p.y, 34);
}

// Counts calls made by the user of the interface, not the steps behind them. The fill, the bar and
// the text make three; the bar's border and filling do not count separately.
TEST_F(SdlDrawTest, CallsCountEveryDrawingCall) {
  long before = d().calls();
  d().fill_rect({0, 0, 5, 5}, kRed);
  d().health_bar({0, 0, 50, 5}, 0.5, kRed, kGreen);  // one call, however it is drawn
  d().text(0, 0, "x", TextStyle{});
  d().text_size("x", TextStyle{});  // measuring is not drawing
  EXPECT_EQ(d().calls() - before, 3);
}

TEST(SdlWindowCanvas, LetterboxesTheCanvasAndMapsTheMouse) {
  auto canvas = SdlCanvas::window("vellmarch test");
  if (!canvas) GTEST_SKIP() << "no display";
  int ww = 0, wh = 0;
  // The size is read back instead of assumed, as the system may give the window another one.
  SDL_GetWindowSize(canvas->sdl_window(), &ww, &wh);
  canvas->begin_frame();
  canvas->draw().fill_rect({0, 0, 720, 1280}, kBlue);
  canvas->present();
  Point centre = canvas->window_to_canvas(ww / 2, wh / 2);
  // One window pixel spans 720 / ww canvas units, so the middle can be off by that much, plus one
  // for rounding.
  EXPECT_NEAR(centre.x, 360, 720.0 / ww + 1);
  EXPECT_NEAR(centre.y, 640, 1280.0 / wh + 1);
  SDL_SetWindowSize(canvas->sdl_window(), 1000, 1000);  // wider than tall: bars at the sides
  SDL_GetWindowSize(canvas->sdl_window(), &ww, &wh);
  // A window manager may refuse the new size, and the numbers below hold only for exactly 1000 by
  // 1000.
  if (ww == 1000 && wh == 1000) {
    // The bars are (1000 - 562.5) / 2 = 218.75 wide, so window x = 219 is where the canvas begins.
    Point left = canvas->window_to_canvas(500 - 281, 0);  // 1000 * 720 / 1280 = 562.5 wide
    EXPECT_NEAR(left.x, 0, 3);
    EXPECT_NEAR(left.y, 0, 1);
    // Positions in a bar are not clamped. At 1.28 canvas units per window pixel, x = 10 maps to
    // about (10 - 218.75) * 1.28 = -267.
    EXPECT_LT(canvas->window_to_canvas(10, 500).x, 0);  // in the bar
  }
  Color c;
  // read_pixel takes canvas positions, so neither the bars nor the new window size shift it.
  ASSERT_TRUE(canvas->read_pixel(5, 5, c));
  EXPECT_EQ(c, kBlue);
}

// A window with only SDL's software renderer (the dummy video driver's, like a machine with
// no accelerated one) draws the way the off-screen canvas does, through the sprite cache, and
// shows that canvas in the window.
TEST(SdlWindowCanvas, WithASoftwareRendererDrawsThroughTheSpriteCache) {
  auto canvas = SdlCanvas::window("vellmarch test");
  if (!canvas) GTEST_SKIP() << "no display";
  // Zeroed first, so if the query fails no flag is set and the test is skipped.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(canvas->sdl_window()), &info);
  if (!(info.flags & SDL_RENDERER_SOFTWARE)) GTEST_SKIP() << "the window has an accelerated renderer";
  // The first pass can only fill the sprite cache; the second draws the same glyph again and can
  // find it there.
  for (int pass = 0; pass < 2; ++pass) {
    canvas->begin_frame();
    canvas->draw().fill_rect({0, 0, 720, 1280}, {200, 40, 40, 255});
    canvas->draw().glyph("🐺", 360, 300, 90);
    canvas->present();
  }
  EXPECT_GT(canvas->sdl_draw().sprite_cache().hits(), 0);
  Color c;
  // The glyph is centred at y = 300 and 90 high, so 900 lies far below it and shows plain fill.
  ASSERT_TRUE(canvas->read_pixel(360, 900, c));
  EXPECT_EQ(c, (Color{200, 40, 40, 255}));
  // The window shows the canvas: its middle row, below the glyph, is the fill.
  SDL_Surface* shown = SDL_GetWindowSurface(canvas->sdl_window());
  ASSERT_NE(shown, nullptr);
  SDL_LockSurface(shown);
  // Rows are stepped in bytes by the pitch. Three quarters of the way down is clear of the glyph,
  // which sits in the upper part of the canvas.
  const auto* row = static_cast<const std::uint8_t*>(shown->pixels) + (shown->h * 3 / 4) * shown->pitch;
  Uint32 p = 0;
  // The window's format decides how many bytes a pixel has. Only that many are copied into the
  // zeroed number, and SDL_GetRGB then sorts out the channels.
  std::memcpy(&p, row + (shown->w / 2) * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
  SDL_UnlockSurface(shown);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(p, shown->format, &r, &g, &b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 40);
  EXPECT_EQ(b, 40);
}

// The null backend draws nothing but counts like a real one, so code can be run and measured
// without a canvas. All thirteen drawing calls count once each, even with empty rectangles and a
// default picture.
TEST(NullDraw, CountsDrawingCallsAndKeepsNoStill) {
  NullDraw null;
  Draw& d = null;
  PictureDef pic;
  const Point tri[] = {{0, 0}, {1, 0}, {0, 1}};
  d.sprite(pic, 0, 0, 0);
  d.sprite_part(pic, 0, {}, 0, 0);
  d.fill_rect({}, kRed);
  d.outline_rect({}, kRed);
  d.round_rect({}, 1, kRed);
  d.gradient_rect({}, kRed, kBlue);
  d.circle(0, 0, 1, kRed);
  d.ellipse(0, 0, 1, 1, kRed);
  d.line(0, 0, 1, 1, kRed);
  d.polygon(tri, kRed);
  d.health_bar({}, 1, kRed, kGreen);
  d.text(0, 0, "x", TextStyle{});
  d.glyph("x", 0, 0, 1);
  EXPECT_EQ(d.calls(), 13);
  Size s = d.text_size("abc", TextStyle{});
  // Measured text has a width here too, and measuring leaves the count alone.
  EXPECT_GT(s.w, 0);
  EXPECT_EQ(d.calls(), 13);
  // With no pixels to copy there is no still. Callers get null, and passing that null on to
  // draw_still gives false.
  EXPECT_EQ(d.capture_still(), nullptr);
  EXPECT_FALSE(d.draw_still(nullptr));
}

}  // namespace
}  // namespace vm
