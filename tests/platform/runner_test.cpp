// The headless replay runner, run as the real binary.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

// The script asks for its files on frames 5 and 6, so the limit of 10 frames leaves room for both.
// The shot must have the full canvas size even with no window, and the state file is plain "name =
// value" lines.
TEST(Runner, ShotWritesAFullCanvasPngAndStateListsTheScreen) {
  TempDir dir;
  std::ofstream(dir / "r.txt") << "5 shot " << (dir / "a.png").string() << "\n"
                               << "6 state " << (dir / "s.txt").string() << "\n";
  ASSERT_EQ(run_game("--headless --screen DemoScreen --save-dir " + (dir / "save").string() +
                " --frames 10 --replay " + (dir / "r.txt").string()),
            0);
  SDL_Surface* png = IMG_Load((dir / "a.png").string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  SDL_FreeSurface(png);
  std::string state = read_text(dir / "s.txt");
  EXPECT_NE(state.find("screen = DemoScreen\n"), std::string::npos) << state;
  EXPECT_NE(state.find("entity.DemoCritter = 4\n"), std::string::npos) << state;
  EXPECT_NE(state.find("gold = "), std::string::npos) << state;
}

// Exit code 2 covers a script that does not parse, an output file that cannot be written, an
// unknown option and an unknown screen. The two unwritable paths lie in a folder that does not
// exist, so those scripts parse well and fail only when their command runs.
TEST(Runner, BadReplayLineAndUnwritableOutputExitWithTwo) {
  TempDir dir;
  std::ofstream(dir / "bad.txt") << "1 tap 10\n";
  EXPECT_EQ(run_game("--headless --frames 3 --replay " + (dir / "bad.txt").string()), 2);
  std::ofstream(dir / "unwritable.txt") << "1 shot /nonexistent-dir/x.png\n";
  EXPECT_EQ(run_game("--headless --save-dir " + (dir / "save").string() + " --frames 3 --replay " +
                (dir / "unwritable.txt").string()),
            2);
  std::ofstream(dir / "unwritable2.txt") << "1 state /nonexistent-dir/x.txt\n";
  EXPECT_EQ(run_game("--headless --save-dir " + (dir / "save").string() + " --frames 3 --replay " +
                (dir / "unwritable2.txt").string()),
            2);
  EXPECT_EQ(run_game("--bogus"), 2);
  EXPECT_EQ(run_game("--headless --frames 1 --screen NoSuchScreen --save-dir " + (dir / "save").string()), 2);
}

// The shot is due one frame after the quit and well within the 100-frame limit. Its file would
// therefore exist if the run had gone on past frame 3. Ending by quit is a success, with exit code
// 0.
TEST(Runner, QuitEndsTheRunBeforeTheFrameLimit) {
  TempDir dir;
  std::ofstream(dir / "q.txt") << "3 quit\n4 shot " << (dir / "late.png").string() << "\n";
  EXPECT_EQ(run_game("--headless --save-dir " + (dir / "save").string() + " --frames 100 --replay " +
                (dir / "q.txt").string()),
            0);
  EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

}  // namespace
}  // namespace vm
