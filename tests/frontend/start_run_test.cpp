// The start of the real game, run as the binary with a replay: a fresh save folder goes
// through the legal notice, the title and the four prologue pages to the home screen; a
// returning player's folder passes the prologue without a page.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "state/save_files.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

std::string screen_of(const std::filesystem::path& state) {
  std::string s = read_text(state);
  auto at = s.find("screen = ");
  if (at == std::string::npos) return "";
  return s.substr(at + 9, s.find('\n', at) - at - 9);
}

// The pixels of a shot.
std::vector<std::uint32_t> pixels(const std::filesystem::path& png) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  return out;
}

// The share of pixels in which two shots differ.
double difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size() || a.empty()) return 1;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return static_cast<double>(n) / static_cast<double>(a.size());
}

TEST(StartRun, AFreshFolderShowsTheNoticeTheTitleAndThePrologueInOrder) {
  TempDir dir;
  const char* names[] = {"legal", "title", "page0", "page1", "page2", "page3"};
  std::ofstream r(dir / "r.txt");
  // Each shot is followed by a state dump of the same frame's end.
  int frames[] = {60, 125, 230, 300, 370, 440};
  for (int i = 0; i < 6; ++i) {
    r << frames[i] << " shot " << (dir / (std::string(names[i]) + ".png")).string() << "\n";
    r << frames[i] << " state " << (dir / (std::string(names[i]) + ".txt")).string() << "\n";
    if (i >= 1) r << frames[i] + 5 << " tap 360 640\n";
  }
  r << "460 state " << (dir / "after.txt").string() << "\n";
  r.close();
  ASSERT_EQ(run_game("--headless --seed 1 --save-dir " + (dir / "save").string() + " --replay " + (dir / "r.txt").string()), 0);

  EXPECT_EQ(screen_of(dir / "legal.txt"), "LegalScreen");
  EXPECT_EQ(screen_of(dir / "title.txt"), "TitleScreen");
  for (const char* page : {"page0", "page1", "page2", "page3"}) {
    EXPECT_EQ(screen_of(dir / (std::string(page) + ".txt")), "PrologueScreen") << page;
    EXPECT_NE(read_text(dir / (std::string(page) + ".txt")).find("entity.Scene = 1\n"), std::string::npos);
  }
  EXPECT_EQ(screen_of(dir / "after.txt"), "HomeScreen");
  // Each shot shows something else: the notice, the title and four different pages.
  std::vector<std::vector<std::uint32_t>> shots;
  for (const char* n : names) shots.push_back(pixels(dir / (std::string(n) + ".png")));
  for (std::size_t i = 0; i < shots.size(); ++i) {
    ASSERT_EQ(shots[i].size(), 720u * 1280u) << names[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(difference(shots[i], shots[j]), 0.2) << names[i] << " vs " << names[j];
  }
}

TEST(StartRun, AReturningPlayerPassesThePrologue) {
  TempDir dir;
  std::filesystem::create_directories(dir / "save");
  {
    std::ofstream stage(dir / "save" / "kobbin2.ini");
    stage << "[kobbin2]\nglobal.stg[1] = 15\nglobal.stg[2] = 15\n";
    std::ofstream gold(dir / "save" / "kobbin1.ini");
    gold << "[kobbin1]\nglobal.gold = 4321\n";
  }
  std::ofstream(dir / "r.txt") << "125 tap 360 640\n"
                               << "160 state " << (dir / "s.txt").string() << "\n";
  ASSERT_EQ(run_game("--headless --save-dir " + (dir / "save").string() + " --replay " + (dir / "r.txt").string()), 0);
  std::string state = read_text(dir / "s.txt");
  EXPECT_EQ(screen_of(dir / "s.txt"), "HomeScreen");
  EXPECT_EQ(state.find("entity.Scene"), std::string::npos);
  EXPECT_NE(state.find("gold = 4321\n"), std::string::npos) << "the returning player's files were loaded";
}

}  // namespace
}  // namespace vm
