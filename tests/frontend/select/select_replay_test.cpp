// The road from a fresh save folder to the first battle, played by the real binary from a
// replay file: the start screens, home, page 1 (its cover lifted), stage 1's button.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frontend/select/select_layout.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

TEST(SelectReplay, AFreshGameReachesStageOnesBattleScreenFromPageOne) {
  TempDir dir;
  std::ofstream(dir / "r.txt")
      << "# the legal notice skipped with N, the title tapped (30 frames), the prologue's four\n"
      << "# pages, then the home screen's adventure entry\n"
      << "2 key n\n5 tap 360 640\n40 tap 360 640\n43 tap 360 640\n46 tap 360 640\n49 tap 360 640\n"
      << "52 tap 190 1069\n"
      << "55 state " << (dir / "page.txt").string() << "\n"
      << "# chapter 1's cover, then stage 1's button under it\n"
      << "56 tap 100 200\n59 tap 100 200\n"
      << "62 state " << (dir / "battle.txt").string() << "\n";
  ASSERT_EQ(run_game("--headless --seed 7 --save-dir " + (dir / "save").string() + " --replay " +
                (dir / "r.txt").string()),
            0);
  std::string page = read_text(dir / "page.txt");
  EXPECT_NE(page.find("screen = StageSelect1Screen\n"), std::string::npos) << page;
  EXPECT_NE(page.find("entity.Illust = 5\n"), std::string::npos) << page;
  std::string battle = read_text(dir / "battle.txt");
  EXPECT_NE(battle.find("screen = Stage1Screen\n"), std::string::npos) << battle;
  EXPECT_NE(battle.find("stage_name = 1\n"), std::string::npos) << battle;
}

TEST(SelectReplay, TheQuitDialogShowsTheFrozenPageBehindIt) {
  TempDir dir;
  std::ofstream(dir / "r.txt") << "3 back\n4 shot " << (dir / "quit.png").string() << "\n";
  ASSERT_EQ(run_game("--headless --screen StageSelect2Screen --save-dir " + (dir / "save").string() +
                " --replay " + (dir / "r.txt").string()),
            0);
  SDL_Surface* png = IMG_Load((dir / "quit.png").string().c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(argb, nullptr);
  // The gold ring of the top bar's back arrow, outside the dialog's board: dimmed, but there.
  const int x = static_cast<int>(select_layout::kPrePoint.x) - 24;
  const int y = static_cast<int>(select_layout::kPrePoint.y);
  auto* px = static_cast<std::uint32_t*>(argb->pixels);
  std::uint32_t p = px[y * (argb->pitch / 4) + x];
  int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff;
  SDL_FreeSurface(argb);
  EXPECT_GT(r, 60) << "the still picture is the page, not a black canvas";
  EXPECT_GT(r, g);
}

}  // namespace
}  // namespace vm
