// The software canvas's blend against SDL's own blitter: the same pixels through
// SDL_BlitSurface and through Bitmap::compose, unmodulated and modulated, agree exactly in
// every colour channel; trimming keeps where the picture lands.
#include "platform/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vm {
namespace {

// Pixels of every kind: clear, opaque and translucent in steps, in colours that vary.
std::vector<std::uint32_t> sample(int w, int h, std::uint32_t seed) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::uint32_t& p : px) {
    seed = seed * 1664525u + 1013904223u;
    std::uint32_t a = (seed >> 24) % 5 == 0 ? 0 : (seed >> 24) % 5 == 1 ? 255 : seed >> 24;
    p = a << 24 | (seed & 0xffffff);
  }
  return px;
}

struct Mod {
  std::uint8_t r, g, b, a;
};

class BitmapAgainstSdl : public ::testing::TestWithParam<Mod> {};

TEST_P(BitmapAgainstSdl, ComposeGivesTheColoursSdlsBlitGives) {
  const Mod m = GetParam();
  constexpr int kW = 37, kH = 23, kDw = 64, kDh = 48;  // odd sizes: the vector loops' tails too
  std::vector<std::uint32_t> src = sample(kW, kH, 7), canvas = sample(kDw, kDh, 11);
  for (std::uint32_t& p : canvas) p |= 0xff000000u;  // an opaque canvas, as the game's is
  std::vector<std::uint32_t> by_sdl = canvas, by_us = canvas;

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(by_sdl.data(), kDw, kDh, 32, kDw * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(s && d);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceColorMod(s, m.r, m.g, m.b);
  SDL_SetSurfaceAlphaMod(s, m.a);
  SDL_Rect at{9, 13, kW, kH};
  ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, &at), 0);
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);

  Bitmap bitmap(src.data(), kW, kH, kW);
  bitmap.compose(by_us.data(), kDw, kDh, kDw, 9 + bitmap.left(), 13 + bitmap.top(), m.r, m.g, m.b, m.a);
  if (!(m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255)) {
    // The same modulation applied beforehand, then composed: the same colours again.
    std::vector<std::uint32_t> premodulated = canvas;
    bitmap.modulated(m.r, m.g, m.b, m.a).compose(premodulated.data(), kDw, kDh, kDw, 9 + bitmap.left(), 13 + bitmap.top());
    for (std::size_t i = 0; i < canvas.size(); ++i)
      ASSERT_EQ(premodulated[i] & 0xffffff, by_us[i] & 0xffffff) << "pixel " << i;
  }
  int differing = 0;
  for (std::size_t i = 0; i < canvas.size(); ++i)
    if ((by_sdl[i] & 0xffffff) != (by_us[i] & 0xffffff) && differing++ < 5)
      ADD_FAILURE() << "pixel " << i % kDw << "," << i / kDw << ": SDL " << std::hex << by_sdl[i] << ", ours "
                    << by_us[i] << " over " << canvas[i];
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Modulations, BitmapAgainstSdl,
                         ::testing::Values(Mod{255, 255, 255, 255}, Mod{255, 255, 255, 128}, Mod{255, 110, 110, 255},
                                           Mod{40, 200, 255, 77}, Mod{255, 255, 255, 1}));

TEST(Bitmap, TrimsToItsPixelsAndLandsWhereThePictureWould) {
  std::vector<std::uint32_t> px(10 * 8, 0);
  px[2 * 10 + 3] = 0xff112233u;
  px[6 * 10 + 7] = 0x80445566u;
  Bitmap b(px.data(), 10, 8, 10);
  EXPECT_EQ(b.left(), 3);
  EXPECT_EQ(b.top(), 2);
  EXPECT_EQ(b.width(), 5);
  EXPECT_EQ(b.height(), 5);
  std::vector<std::uint32_t> canvas(20 * 20, 0xff000000u);
  b.compose(canvas.data(), 20, 20, 20, 4 + b.left(), 5 + b.top());
  EXPECT_EQ(canvas[(5 + 2) * 20 + 4 + 3], 0xff112233u);
  EXPECT_NE(canvas[(5 + 6) * 20 + 4 + 7], 0xff000000u);
  int touched = 0;
  for (std::uint32_t p : canvas) touched += p != 0xff000000u;
  EXPECT_EQ(touched, 2);
}

TEST(Bitmap, ComposeIsCutByTheCanvas) {
  std::vector<std::uint32_t> px(6 * 6, 0xff00ff00u);
  Bitmap b(px.data(), 6, 6, 6);
  std::vector<std::uint32_t> canvas(4 * 4, 0xff000000u);
  b.compose(canvas.data(), 4, 4, 4, -3, 2);  // three columns and the last rows fall outside
  int green = 0;
  for (std::uint32_t p : canvas) green += p == 0xff00ff00u;
  EXPECT_EQ(green, 3 * 2);
  b.compose(canvas.data(), 4, 4, 4, 100, -100);  // wholly outside: nothing, no crash
  Bitmap none(px.data(), 0, 0, 0);
  EXPECT_TRUE(none.empty());
  none.compose(canvas.data(), 4, 4, 4, 0, 0);
}

TEST(Bitmap, FlattenedOverAFillIsWhatComposingOntoThatFillGives) {
  std::vector<std::uint32_t> px = sample(16, 16, 3);
  for (std::uint32_t& p : px) p |= 0x01000000u;  // every pixel shows: it covers its box
  Bitmap b(px.data(), 16, 16, 16);
  ASSERT_TRUE(b.covers(16, 16));
  EXPECT_FALSE(b.covers(17, 16));
  std::vector<std::uint32_t> canvas(16 * 16, 0xff203040u);
  b.compose(canvas.data(), 16, 16, 16, 0, 0);
  std::vector<std::uint32_t> flat(16 * 16, 0x12345678u);
  b.flattened_over(0xff203040u).compose(flat.data(), 16, 16, 16, 0, 0);
  EXPECT_EQ(flat, canvas);
  px[5] = 0;
  EXPECT_FALSE(Bitmap(px.data(), 16, 16, 16).covers(16, 16));
}

}  // namespace
}  // namespace vm
