// The battle display and the pause panel played by the real binary from a replay, as the
// screenshots are made: a stage with the save folder's state, the pause panel opened and
// closed by taps, and a shot that shows the panel's board over the frozen field.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

TEST(BattleUiReplay, APausedStageShowsThePanelAndItsCloseReturnsToTheBattle) {
  TempDir dir;
  std::filesystem::create_directories(dir / "save");
  std::ofstream(dir / "save" / "kobbin1.ini") << "[kobbin1]\nglobal.gold = 4321\n";
  std::ofstream(dir / "r.txt") << "60 tap 660 60\n"
                               << "63 shot " << (dir / "pause.png").string() << "\n"
                               << "63 state " << (dir / "paused.txt").string() << "\n"
                               << "70 tap 518 353\n"
                               << "73 state " << (dir / "closed.txt").string() << "\n"
                               << "74 quit\n";
  ASSERT_EQ(run_game("--headless --seed 3 --screen SavedStage1Screen --save-dir " + (dir / "save").string() +
                     " --replay " + (dir / "r.txt").string()),
            0);
  const std::string paused = read_text(dir / "paused.txt");
  EXPECT_NE(paused.find("screen = Stage1Screen\n"), std::string::npos) << paused;
  EXPECT_NE(paused.find("gold = 4321\n"), std::string::npos) << "the folder was loaded";
  EXPECT_NE(paused.find("entity.StopBox = 1\n"), std::string::npos) << paused;
  EXPECT_NE(paused.find("entity.Exit2 = 1\n"), std::string::npos) << paused;
  const std::string closed = read_text(dir / "closed.txt");
  EXPECT_NE(closed.find("entity.Ui = 1\n"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("entity.StopBox = 1\n"), std::string::npos) << closed;

  SDL_Surface* png = IMG_Load((dir / "pause.png").string().c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(argb, nullptr);
  auto* px = static_cast<std::uint32_t*>(argb->pixels);
  auto at = [&](int x, int y) { return px[y * (argb->pitch / 4) + x]; };
  // Inside the board (a dark teal) and on the field beside it (the sandy path, dimmed as
  // behind every panel).
  const std::uint32_t board = at(150, 470), field = at(100, 600);
  SDL_FreeSurface(argb);
  const int br = (board >> 16) & 0xff, bg = (board >> 8) & 0xff, bb = board & 0xff;
  const int fr = (field >> 16) & 0xff;
  EXPECT_LT(br, 60) << "the board is dark";
  EXPECT_GT(bg, br);
  EXPECT_GT(bb, br);
  EXPECT_GT(fr, 60) << "the still picture shows the field, not a black canvas";
}

}  // namespace
}  // namespace vm
