// The home screen of the real game, run as the binary with a replay over a prepared save
// folder: the panels, the information table, help, the rank bar, the social dialog over a
// still picture of the screen, and a chapter's story page as the stage result opens it.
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

// A player in chapter 9 with both allies, a skin each for Kobbin and Quessa.
void prepare(const std::filesystem::path& save) {
  std::filesystem::create_directories(save);
  std::ofstream stage(save / "kobbin2.ini");
  stage << "[kobbin2]\n";
  for (int n = 1; n <= 87; ++n) stage << "global.stg[" << n << "] = 15\n";
  std::ofstream(save / "kobbin1.ini") << "[kobbin1]\nglobal.gold = 48210.6\nglobal.zek = 37\nglobal.kb_lv = 23\n"
                                         "global.tot_gold = 301877\nglobal.tot_mon = 6120\n";
  std::ofstream(save / "kobbin.ini") << "[kobbin]\nglobal.quessa_skin = 3\nglobal.quessa_skin_buy0 = 1\n"
                                        "global.quessa_skin_buy3 = 1\nglobal.pelloc_skin = 0\n"
                                        "global.pelloc_skin_buy0 = 1\nglobal.kbn_skin = 4\nglobal.kbn_skin_buy4 = 1\n";
}

struct Shot {
  SDL_Surface* s = nullptr;
  explicit Shot(const std::filesystem::path& p) {
    if (SDL_Surface* raw = IMG_Load(p.string().c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() { SDL_FreeSurface(s); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  std::uint32_t at(int x, int y) const {
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffffu;
  }
};

TEST(HomeRun, HomeInformationHelpSocialDialogAndAStoryPage) {
  TempDir dir;
  prepare(dir / "save");
  auto out = [&](const char* name) { return (dir / name).string(); };
  std::ofstream(dir / "r.txt") << "125 tap 360 640\n"
                               << "170 shot " << out("home.png") << "\n170 state " << out("home.txt") << "\n"
                               << "175 tap 360 745\n"
                               << "185 shot " << out("info.png") << "\n"
                               << "190 tap 360 745\n"
                               << "195 tap 600 745\n"
                               << "205 shot " << out("help.png") << "\n205 state " << out("help.txt") << "\n"
                               << "210 tap 360 1000\n"
                               << "220 tap 560 90\n"
                               << "235 shot " << out("social.png") << "\n235 state " << out("social.txt") << "\n";
  ASSERT_EQ(run_game("--headless --seed 3 --save-dir " + out("save") + " --replay " + out("r.txt")), 0);
  std::string home = read_text(dir / "home.txt");
  EXPECT_NE(home.find("screen = HomeScreen\n"), std::string::npos);
  EXPECT_NE(home.find("entity.HomeLoad = 1\n"), std::string::npos);
  EXPECT_NE(home.find("entity.Rank = 1\n"), std::string::npos);
  EXPECT_NE(read_text(dir / "help.txt").find("entity.Help = 1\n"), std::string::npos);
  EXPECT_NE(read_text(dir / "social.txt").find("entity.QuesHome = 1\n"), std::string::npos);

  Shot h(dir / "home.png"), info(dir / "info.png"), help(dir / "help.png"), social(dir / "social.png");
  ASSERT_TRUE(h.s && info.s && help.s && social.s);
  // The hero band of the panels, and the information table's header bar in its place.
  EXPECT_EQ(h.at(20, 290), 0x080e0fu);
  EXPECT_EQ(info.at(20, 200), 0x543d0au);
  EXPECT_EQ(help.at(40, 860), 0x080e0fu);
  // Behind the dialog the still picture of the home screen (the adventure entry's green),
  // dimmed by the dialog's board, not a blank canvas.
  std::uint32_t behind = social.at(60, 1100), bright = h.at(60, 1100);
  for (int shift : {16, 8, 0}) {
    double was = (bright >> shift) & 0xff, now = (behind >> shift) & 0xff;
    EXPECT_NEAR(now, was * 0.55, 3) << shift;
  }
  EXPECT_GT((behind >> 8) & 0xff, 40u);

  // A chapter's story page, as the stage result opens it (the fixture screen boots the
  // folder and takes the latest cleared chapter, here 8).
  std::ofstream(dir / "s.txt") << "60 shot " << out("story.png") << "\n60 state " << out("story.txt") << "\n";
  ASSERT_EQ(run_game("--headless --screen StoryFixtureScreen --save-dir " + out("save") + " --replay " + out("s.txt")), 0);
  std::string story = read_text(dir / "story.txt");
  EXPECT_NE(story.find("entity.Scene = 1\n"), std::string::npos);
  EXPECT_NE(story.find("entity.Ad = 1\n"), std::string::npos);
  EXPECT_NE(story.find("stage_name = 80\n"), std::string::npos);
  Shot page(dir / "story.png");
  ASSERT_TRUE(page.s);
  // Chapter 8 walks the woods: a green sky over the page's dark board of text.
  std::uint32_t sky = page.at(360, 100), board = page.at(360, 1240);
  EXPECT_GT((sky >> 8) & 0xff, (sky >> 16) & 0xff);
  EXPECT_LT((board >> 8) & 0xff, 40u);
}

}  // namespace
}  // namespace vm
