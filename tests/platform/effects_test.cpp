// Explosion, ring and smoke effects: their lives, where they draw, and that they draw the
// same way every time.
#include "platform/effects.h"

#include <gtest/gtest.h>

#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

// The three channels differ clearly, red over green over blue, so a faded or blended pixel can
// still be recognised by their order.
constexpr Color kOrange{255, 128, 0, 255};

TEST(Effects, EachEndsAfterItsLife) {
  struct Case {
    EffectSize size;
    int life;
    double radius;
  } cases[] = {
      {EffectSize::Small, 15, 24}, {EffectSize::Medium, 20, 48}, {EffectSize::Large, 30, 96}};
  for (EffectKind kind : {EffectKind::Explosion, EffectKind::Ring, EffectKind::Smoke})
    for (const Case& c : cases) {
      // The expected life and radius depend on the size alone and hold for all three kinds.
      EXPECT_EQ(Effects::life_of(kind, c.size), c.life);
      EXPECT_EQ(Effects::radius_of(c.size), c.radius);
      Effects fx;
      fx.add(kind, c.size, 100, 100, kOrange, false);
      // Stops one step before the end: a Small effect is still there at age 14, and the fifteenth
      // advance removes it.
      for (int i = 0; i < c.life - 1; ++i) fx.advance();
      ASSERT_EQ(fx.all().size(), 1u);
      EXPECT_EQ(fx.all()[0].age, c.life - 1);
      fx.advance();
      EXPECT_TRUE(fx.all().empty());
    }
}

TEST(Effects, DrawOnlyOnTheirOwnLayer) {
  Effects fx;
  // The last argument picks the layer, and draw() takes the same flag. Both effects are added with
  // false, so drawing with true must make no calls at all.
  fx.add(EffectKind::Explosion, EffectSize::Small, 100, 100, kOrange, false);
  fx.add(EffectKind::Smoke, EffectSize::Small, 100, 100, kOrange, false);
  NullDraw above, beneath;
  fx.draw(above, true);
  fx.draw(beneath, false);
  EXPECT_EQ(above.calls(), 0);
  EXPECT_GT(beneath.calls(), 2);
  fx.clear();
  NullDraw none;
  fx.draw(none, false);
  EXPECT_EQ(none.calls(), 0);
}

TEST(Effects, DrawInTheirColourAroundThePointWithinTheirSize) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  for (EffectKind kind : {EffectKind::Explosion, EffectKind::Ring, EffectKind::Smoke})
    for (EffectSize size : {EffectSize::Small, EffectSize::Large}) {
      Effects fx;
      fx.add(kind, size, 360, 640, kOrange, true);
      for (int i = 0; i < 3; ++i) fx.advance();
      canvas->begin_frame();
      fx.draw(canvas->draw(), true);
      // The probe copies the canvas when it is built, so it has to come after the drawing.
      test::CanvasProbe p(*canvas);
      test::Bounds b = p.bounds();
      double r = Effects::radius_of(size);
      ASSERT_FALSE(b.empty()) << static_cast<int>(kind);
      // Half as much again as the radius is allowed on each side. For Small that is 36 pixels, so
      // the box must stay between 324 and 396 across, yet be wider than 12.
      EXPECT_GT(b.x1, 360 - 1.5 * r) << static_cast<int>(kind);
      EXPECT_LT(b.x2, 360 + 1.5 * r) << static_cast<int>(kind);
      EXPECT_GT(b.y1, 640 - 1.5 * r) << static_cast<int>(kind);
      EXPECT_LT(b.y2, 640 + 1.5 * r) << static_cast<int>(kind);
      EXPECT_GT(b.width(), 0.5 * r) << static_cast<int>(kind);
      // The colour shows: more red than green, more green than blue.
      EXPECT_GT(p.count([](Color c) { return c.r > c.g + 30 && c.g > c.b; }), 20)
          << static_cast<int>(kind);
    }
}

TEST(Effects, FadeAsTheyAge) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  auto brightest_at = [&](int age) {
    Effects fx;
    fx.add(EffectKind::Explosion, EffectSize::Medium, 360, 640, kOrange, false);
    for (int i = 0; i < age; ++i) fx.advance();
    canvas->begin_frame();
    fx.draw(canvas->draw(), false);
    test::CanvasProbe p(*canvas);
    int brightest = 0;
    // Used only to visit every pixel: the predicate records the strongest red and returns false,
    // so the count itself means nothing.
    p.count([&](Color c) {
      brightest = std::max<int>(brightest, c.r);
      return false;
    });
    return brightest;
  };
  // A Medium effect lives 20 steps, so age 18 is close to the end but still drawn. Red is compared
  // because it is the strongest channel of the orange.
  int young = brightest_at(2), old = brightest_at(18);
  EXPECT_GT(young, 3 * old);
  EXPECT_GT(old, 0);
}

TEST(Effects, LookTheSameEveryTime) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  // Each call builds its effects anew, so equal pictures mean that nothing random or left over
  // from an earlier run shapes them. The lambda returns by value, which copies the pixels before
  // the temporary probe that owns them is gone.
  auto picture = [&] {
    Effects fx;
    fx.add(EffectKind::Explosion, EffectSize::Large, 300, 500, kOrange, false);
    fx.add(EffectKind::Smoke, EffectSize::Medium, 420, 700, {90, 90, 90, 255}, false);
    for (int i = 0; i < 4; ++i) fx.advance();
    canvas->begin_frame();
    fx.draw(canvas->draw(), false);
    return test::CanvasProbe(*canvas).pixels();
  };
  EXPECT_EQ(picture(), picture());
}

}  // namespace
}  // namespace vm
