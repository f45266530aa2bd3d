// The software canvas's sprite cache: drawing through it gives the picture SDL's own copies
// give (every way of drawing a texture, and whole frames of a busy battle), within the
// rounding of the blend; its bounds and its forgetting.
#include "platform/sdl_sprite_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "tests/support/busy_battle.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

// The blend here is SDL's to the bit, but SDL picks between two blitters for the same copy
// (its per-pixel-alpha one, which divides by 256, and, once a texture has been scaled, its
// generic one, which divides by 255), which differ by a unit or two, and a pixel under a few
// layers of sprites gathers a few of them. A sprite a pixel out of place, at another size,
// turned otherwise, without its tint or of another frame differs by tens of units along its
// edges.
constexpr int kTolerance = 8;

struct Difference {
  int largest = 0;      // the largest difference of a colour channel
  long over = 0;        // pixels with a channel differing by more than kTolerance
  double mean = 0;      // mean difference per channel
  int first_x = -1, first_y = -1;
};

Difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  Difference d;
  long sum = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
      int c = std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff));
      worst = std::max(worst, c);
      sum += c;
    }
    d.largest = std::max(d.largest, worst);
    if (worst > kTolerance && d.over++ == 0) {
      d.first_x = static_cast<int>(i % SdlCanvas::kWidth);
      d.first_y = static_cast<int>(i / SdlCanvas::kWidth);
    }
  }
  d.mean = a.empty() ? 0 : static_cast<double>(sum) / (3.0 * static_cast<double>(a.size()));
  return d;
}

std::string describe(const Difference& d) {
  return "largest " + std::to_string(d.largest) + ", " + std::to_string(d.over) + " pixels over " +
         std::to_string(kTolerance) + " (first at " + std::to_string(d.first_x) + ", " + std::to_string(d.first_y) +
         "), mean " + std::to_string(d.mean);
}

// A 40 x 30 picture with hard edges in four colours and a soft translucent disc, so that any
// mistake in place, size, turn, mirror or colour shows.
PictureDef quarters() {
  PictureDef p;
  p.name = "quarters";
  p.width = 40;
  p.height = 30;
  p.origin_x = 12;
  p.origin_y = 25;
  p.box = {0, 0, 40, 30};
  p.paint = [](Draw& d, int) {
    d.fill_rect({0, 0, 20, 15}, {230, 40, 40, 255});
    d.fill_rect({20, 0, 40, 15}, {40, 200, 60, 255});
    d.fill_rect({0, 15, 20, 30}, {40, 60, 230, 255});
    d.fill_rect({20, 15, 40, 30}, {240, 240, 240, 160});
    d.circle(26, 12, 9, {255, 220, 0, 255}, 0.5);
  };
  return p;
}

class CachedAndDirect : public ::testing::Test {
 protected:
  void SetUp() override {
    cached = SdlCanvas::headless();
    direct = SdlCanvas::headless();
    ASSERT_TRUE(cached && direct);
    direct->sdl_draw().set_sprite_cache(false);
    ASSERT_TRUE(cached->sdl_draw().sprite_cache_on());
    ASSERT_FALSE(direct->sdl_draw().sprite_cache_on());
  }
  // Draws the same thing on a grey ground on both canvases, twice (the second time from
  // what the first one cached).
  void both(const std::function<void(Draw&)>& draw) {
    for (SdlCanvas* c : {cached.get(), direct.get()}) {
      for (int pass = 0; pass < 2; ++pass) {
        c->begin_frame();
        c->draw().fill_rect({0, 0, 720, 1280}, {90, 100, 110, 255});
        draw(c->draw());
      }
    }
  }
  Difference difference() { return compare(cached->sdl_draw().read_canvas(), direct->sdl_draw().read_canvas()); }

  std::unique_ptr<SdlCanvas> cached, direct;
};

struct DrawCase {
  const char* what;
  std::function<void(Draw&, const PictureDef&)> draw;
};

TEST_F(CachedAndDirect, EveryWayOfDrawingATextureGivesSdlsPicture) {
  const PictureDef pic = quarters();
  const std::vector<DrawCase> cases = {
      {"as it is", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 100.7, 200.2); }},
      {"at its edge of the canvas", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 5, 1270, 3, 3); }},
      {"scaled up", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 300, 400, 2.7, 3.3); }},
      {"scaled down", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 300, 400, 0.45, 0.6); }},
      {"mirrored", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 300, 400, -2, 2); }},
      {"upside down", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 300, 400, 2, -1.5); }},
      {"turned", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 360, 640, 3, 3, 37.5); }},
      {"turned past a whole turn", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 360, 640, 3, 3, -322.5); }},
      {"turned and mirrored", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 360, 640, -2.5, 2, 200); }},
      {"tinted", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 200, 300, 2, 2, 0, {255, 120, 60, 255}); }},
      {"translucent", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 200, 300, 2, 2, 0, kWhite, 0.4); }},
      {"tinted, translucent, turned", [](Draw& d, const PictureDef& p) { d.sprite(p, 0, 200, 300, 2, 2, 75, {90, 200, 255, 200}, 0.7); }},
      {"a part", [](Draw& d, const PictureDef& p) { d.sprite_part(p, 0, {6, 4, 31, 27}, 50.5, 60, 3, 2); }},
      {"a part mirrored", [](Draw& d, const PictureDef& p) { d.sprite_part(p, 0, {6, 4, 31, 27}, 250, 60, -3, 2); }},
      {"a glyph", [](Draw& d, const PictureDef&) { d.glyph("🐺", 300, 300, 90); }},
      {"a glyph turned and mirrored", [](Draw& d, const PictureDef&) { d.glyph("🐺", 300, 300, 90, 20, kWhite, 0.8, true); }},
      {"a text", [](Draw& d, const PictureDef&) { d.text(100, 700, "Stage 351", paint::label_style(FontRole::Large)); }},
      {"a text scaled and faded", [](Draw& d, const PictureDef&) {
         TextStyle st = paint::label_style(FontRole::Number);
         st.scale = 1.6;
         st.alpha = 0.55;
         d.text(100, 900, "12345", st);
       }},
  };
  for (const DrawCase& c : cases) {
    both([&](Draw& d) { c.draw(d, pic); });
    Difference diff = difference();
    EXPECT_EQ(diff.over, 0) << c.what << ": " << describe(diff);
    EXPECT_LT(diff.mean, 0.05) << c.what << ": " << describe(diff);
  }
  EXPECT_GT(cached->sdl_draw().sprite_cache().hits(), 0);
  EXPECT_EQ(direct->sdl_draw().sprite_cache().size(), 0u);
}

TEST_F(CachedAndDirect, StillsDrawTheSameAndTheCanvasFillIsExact) {
  both([](Draw& d) {
    d.fill_rect({10.6, 20.2, 80.9, 33.5}, {200, 30, 30, 255});  // truncated as SDL truncates it
    d.fill_rect({100, 100, 100.2, 160}, {30, 200, 30, 255});    // at least one pixel wide
    d.fill_rect({-20, 1200, 40, 1300}, {30, 30, 200, 255});      // cut by the canvas
  });
  EXPECT_EQ(difference().largest, 0);
  std::shared_ptr<Still> a = cached->draw().capture_still(), b = direct->draw().capture_still();
  ASSERT_TRUE(a && b);
  both([&](Draw& d) {
    d.fill_rect({0, 0, 720, 1280}, kBlack);
    d.draw_still(&d == &cached->draw() ? a.get() : b.get(), 0.6);
  });
  Difference diff = difference();
  EXPECT_EQ(diff.over, 0) << describe(diff);
}

// A fill of the whole canvas is held back until something needs the pixels beneath it (and
// skipped under a picture that covers the canvas): whatever comes next, the canvas ends as
// the direct path draws it.
TEST_F(CachedAndDirect, AWholeCanvasFillHeldBackIsThereForWhateverComesNext) {
  const std::vector<std::pair<const char*, std::function<void(Draw&)>>> cases = {
      {"nothing", [](Draw&) {}},
      {"a circle", [](Draw& d) { d.circle(300, 300, 80, {250, 200, 40, 255}, 0.7); }},
      {"a translucent fill", [](Draw& d) { d.fill_rect({50, 50, 400, 500}, {40, 220, 90, 255}, 0.5); }},
      {"a smaller opaque fill", [](Draw& d) { d.fill_rect({50, 50, 400, 500}, {40, 220, 90, 255}); }},
      {"a gradient", [](Draw& d) { d.gradient_rect({0, 600, 720, 900}, {255, 0, 0, 200}, {0, 0, 255, 60}); }},
      {"a rounded box", [](Draw& d) { d.round_rect({100, 100, 600, 400}, 24, {20, 35, 38, 255}, 0.8); }},
      {"a line", [](Draw& d) { d.line(0, 0, 720, 1280, kWhite, 5); }},
      {"a health bar", [](Draw& d) { d.health_bar({100, 100, 300, 112}, 0.4, {200, 0, 0, 255}, {0, 200, 0, 255}); }},
      {"a second whole fill", [](Draw& d) { d.fill_rect({0, 0, 720, 1280}, {10, 20, 30, 255}); }},
  };
  for (const auto& [what, draw] : cases) {
    both(draw);
    Difference diff = difference();
    EXPECT_EQ(diff.over, 0) << what << ": " << describe(diff);
    EXPECT_LT(diff.mean, 0.05) << what << ": " << describe(diff);
  }
  // Read through the canvas's own pixel read and its picture, the fill is there too.
  both([](Draw&) {});
  Color c;
  ASSERT_TRUE(cached->read_pixel(700, 1270, c));
  EXPECT_EQ(c.r, 90);
  EXPECT_EQ(c.g, 100);
  EXPECT_EQ(c.b, 110);
}

// A fixed play of the busiest battle (tests/support/busy_battle.h), drawn frame by frame
// through the sprite cache and through SDL's own copies: the frames agree within the blend's
// rounding all along, and the cached canvas did draw from its cache.
TEST(SpriteCacheBattle, BusyBattleFramesMatchTheDirectPath) {
  auto cached = SdlCanvas::headless(), direct = SdlCanvas::headless();
  ASSERT_TRUE(cached && direct);
  direct->sdl_draw().set_sprite_cache(false);
  TempDir cached_dir, direct_dir;
  BusyBattle a(cached_dir.path(), *cached, 160), b(direct_dir.path(), *direct, 160);
  int compared = 0;
  for (int f = 1; f <= 240; ++f) {
    a.step();
    b.step();
    ASSERT_EQ(a.world().entity_count(), b.world().entity_count()) << "frame " << f;
    if (f % 20 != 0) continue;
    Difference diff = compare(cached->sdl_draw().read_canvas(), direct->sdl_draw().read_canvas());
    EXPECT_EQ(diff.over, 0) << "frame " << f << ": " << describe(diff);
    EXPECT_LT(diff.mean, 0.25) << "frame " << f << ": " << describe(diff);
    ++compared;
  }
  EXPECT_EQ(compared, 12);
  EXPECT_GE(a.world().entity_count(), 160u);
  const SdlSpriteCache& cache = cached->sdl_draw().sprite_cache();
  EXPECT_GT(cache.hits(), 20 * cache.misses()) << cache.hits() << " hits, " << cache.misses() << " misses";
  EXPECT_EQ(direct->sdl_draw().sprite_cache().hits() + direct->sdl_draw().sprite_cache().misses(), 0);
}

// ---- the cache itself ----

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = SdlCanvas::headless();
    ASSERT_NE(canvas, nullptr);
    for (int i = 0; i < 3; ++i) {
      SDL_Texture* t = SDL_CreateTexture(canvas->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
      ASSERT_NE(t, nullptr);
      std::vector<std::uint32_t> px(64, 0xff000000u | static_cast<std::uint32_t>(0x40 * (i + 1)) << 16);
      SDL_UpdateTexture(t, nullptr, px.data(), 32);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures.push_back(t);
    }
  }
  void TearDown() override {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  }
  static SpriteKey key(SDL_Texture* t, int size) {
    SpriteKey k;
    k.texture = t;
    k.w = k.h = size;
    return k;
  }

  std::unique_ptr<SdlCanvas> canvas;
  std::vector<SDL_Texture*> textures;
};

TEST_F(SpriteCacheTest, KeepsTheRecentlyUsedImagesWithinItsBound) {
  SdlSpriteCache cache(canvas->renderer(), 3);
  for (int size : {8, 16, 24}) ASSERT_NE(cache.get(key(textures[0], size)), nullptr);
  cache.get(key(textures[0], 8));   // used again: now the most recent
  cache.get(key(textures[0], 32));  // a fourth: the least recent (16) goes
  EXPECT_EQ(cache.size(), 3u);
  const long misses = cache.misses();
  cache.get(key(textures[0], 8));
  cache.get(key(textures[0], 24));
  cache.get(key(textures[0], 32));
  EXPECT_EQ(cache.misses(), misses);
  cache.get(key(textures[0], 16));
  EXPECT_EQ(cache.misses(), misses + 1);
}

TEST_F(SpriteCacheTest, KeepsWithinItsBytes) {
  // 32 x 32 pixels, counted four times over: 16 KiB an image, so three fit in 50 KiB.
  SdlSpriteCache cache(canvas->renderer(), 100, 50 << 10);
  for (SDL_Texture* t : textures) cache.get(key(t, 32));
  cache.get(key(textures[0], 33));
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_LE(cache.bytes(), 50u << 10);
}

TEST_F(SpriteCacheTest, ForgettingATextureDropsEveryImageOfItAndNoOther) {
  SdlSpriteCache cache(canvas->renderer());
  for (int size : {8, 12, 16}) cache.get(key(textures[1], size));
  SpriteKey turned = key(textures[1], 8);
  turned.turned = true;
  turned.angle = 30;
  cache.get(turned);
  cache.get(key(textures[2], 8));
  cache.forget(textures[1]);
  EXPECT_EQ(cache.size(), 1u);
  const long misses = cache.misses();
  cache.get(key(textures[2], 8));
  EXPECT_EQ(cache.misses(), misses);
  cache.get(key(textures[1], 8));
  EXPECT_EQ(cache.misses(), misses + 1);
}

TEST_F(SpriteCacheTest, ImagesAreTheTexturesPixelsAtTheDrawnSize) {
  SdlSpriteCache cache(canvas->renderer());
  const SpriteImage* image = cache.get(key(textures[2], 16));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->bitmap.width(), 16);
  EXPECT_EQ(image->bitmap.height(), 16);
  EXPECT_EQ(image->dx, 0);
  EXPECT_EQ(image->bitmap.at(5, 9), 0xffc00000u);
  SpriteKey turned = key(textures[2], 16);
  turned.turned = true;
  turned.angle = 45;
  turned.centre_x = turned.centre_y = 8;
  const SpriteImage* diamond = cache.get(turned);
  ASSERT_NE(diamond, nullptr);
  // A square turned by 45 degrees about its centre reaches out to its half diagonal.
  EXPECT_NEAR(diamond->bitmap.width(), 16 * std::sqrt(2.0), 2.5);
  EXPECT_NEAR(diamond->dx, 8 - 8 * std::sqrt(2.0), 1.5);
}

TEST(SpriteCacheCanvas, LostTexturesEmptyTheCacheAndTheCanvasDrawsAgain) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  const PictureDef pic = quarters();
  canvas->begin_frame();
  canvas->draw().sprite(pic, 0, 100, 100, 2, 2);
  const std::vector<std::uint32_t> before = canvas->sdl_draw().read_canvas();
  EXPECT_GT(canvas->sdl_draw().sprite_cache().size(), 0u);
  canvas->textures_lost();
  EXPECT_EQ(canvas->sdl_draw().sprite_cache().size(), 0u);
  canvas->begin_frame();
  canvas->draw().sprite(pic, 0, 100, 100, 2, 2);
  EXPECT_EQ(compare(before, canvas->sdl_draw().read_canvas()).largest, 0);
}

TEST(SpriteCacheCanvas, AnEvictedTextBlockTakesItsImagesAlong) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  canvas->begin_frame();
  TextStyle st = paint::label_style(FontRole::Small);
  // More different texts than the text cache keeps (384): the oldest blocks are destroyed,
  // and their images with them, so the sprite cache holds no more images than live blocks.
  for (int i = 0; i < 500; ++i) canvas->draw().text(10, 10, std::to_string(i), st);
  EXPECT_LE(canvas->sdl_draw().sprite_cache().size(), 384u);
  EXPECT_GE(canvas->sdl_draw().sprite_cache().size(), 300u);
}

}  // namespace
}  // namespace vm
