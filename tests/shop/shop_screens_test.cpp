// The shop's fixture screens run as the real binary: a dialog opened headless shows the shop
// frozen behind it (its still picture is the last frame drawn, not a cleared canvas).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/color.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

Color pixel(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  Color c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST(ShopScreens, ADialogShowsTheShopFrozenBehindIt) {
  TempDir dir;
  const std::string shot = (dir / "elixir.png").string();
  // Open the shop, switch the gold tab on, open the first elixir's dialog.
  std::ofstream(dir / "r.txt") << "5 tap 360 750\n9 tap 205 150\n13 tap 140 950\n17 shot " << shot << "\n18 quit\n";
  const std::string cmd = game_binary() + " --headless --screen ShopFixtureScreen --save-dir " + (dir / "save").string() +
                          " --replay " + (dir / "r.txt").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr);
  // The first attack item's bronze plate, above the dialog's box (dimmed, as the screen is
  // behind every dialog).
  Color item = pixel(png, 120, 335);
  EXPECT_GT(item.r, 70) << int{item.r} << "," << int{item.g} << "," << int{item.b};
  EXPECT_GT(item.r, item.b + 40);
  // The gold tab's on face, in the still too.
  Color tab = pixel(png, 205, 120);
  EXPECT_GT(tab.r + tab.g, 150) << int{tab.r} << "," << int{tab.g} << "," << int{tab.b};
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace vm
