// The hero fixture battle replayed headless by the real binary: the attack button, taps and
// traps kill monsters, gold and experience rise and a level-up happens, and at the chosen
// frames of its shots the allies, the tower and each skill are on the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

// "name = value" lines of a state dump.
std::map<std::string, double> parse_state(const std::string& text) {
  std::map<std::string, double> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    try {
      out[line.substr(0, eq)] = std::stod(line.substr(eq + 3));
    } catch (...) {
    }
  }
  return out;
}

TEST(HeroReplay, TheFixtureBattlePlaysThroughItsShots) {
  const char* source = std::getenv("VM_SOURCE_DIR");
  const char* binary = std::getenv("VM_BINARY");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(binary, nullptr);
  TempDir dir;
  std::string replay = read_text(std::filesystem::path(source) / "tests/battle/hero_fixture_replay.txt");
  ASSERT_FALSE(replay.empty());
  // Dumps at the frames of the skills' shots, and one before the first shot.
  replay += "2 state s_start.txt\n458 state s_beam.txt\n590 state s_storm.txt\n"
            "660 state s_field.txt\n850 state s_portal.txt\n";
  std::ofstream(dir / "r.txt") << replay;
  std::string cmd = "cd " + dir.path().string() + " && " + binary +
                    " --headless --seed 7 --screen HeroFixtureScreen --save-dir save --replay r.txt >log.txt 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << read_text(dir / "log.txt");

  for (const char* shot : {"hero_01_attack.png", "hero_02_traps.png", "hero_03_auto_allies.png",
                           "hero_04_beam_picker.png", "hero_05_beam.png", "hero_06_storm.png",
                           "hero_07_field.png", "hero_08_portal.png", "hero_09_quorllings.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;

  auto start = parse_state(read_text(dir / "s_start.txt"));
  auto end = parse_state(read_text(dir / "hero_state.txt"));
  EXPECT_EQ(start["entity.Chmp1Quessa"], 1);
  EXPECT_EQ(start["entity.Chmp2Pelloc"], 1);
  EXPECT_EQ(start["entity.Tower"], 1);
  EXPECT_GT(end["gold"], start["gold"]);
  EXPECT_GT(end["tot_exp"], start["tot_exp"]);
  EXPECT_GE(end["kb_lv"], start["kb_lv"] + 1);
  EXPECT_GE(end["tot_mon"], 10);
  EXPECT_GT(end["tot_kb_atk"], 0);       // the hero's shots hit
  EXPECT_GT(end["tot_kb_spl"], 0);       // traps went off
  EXPECT_GT(end["tot_quessa_atk"], 0);
  EXPECT_GT(end["tot_pelloc_spl"], 0);
  EXPECT_GT(end["tot_tow_atk"], 0);
  for (const char* skill : {"beam", "storm", "move", "quorl"}) EXPECT_EQ(end[skill], start[skill] - 1) << skill;
  EXPECT_EQ(parse_state(read_text(dir / "s_beam.txt"))["entity.Beam1"], 1);
  EXPECT_GT(parse_state(read_text(dir / "s_storm.txt"))["entity.Storm"], 0);
  EXPECT_EQ(parse_state(read_text(dir / "s_field.txt"))["entity.Move"], 1);
  auto portal = parse_state(read_text(dir / "s_portal.txt"));
  EXPECT_EQ(portal["entity.Quorl"], 1);
  EXPECT_GT(portal["entity.Quorler"], 0);
  // Every use of a skill reached the materials file.
  std::string mate = read_text(dir / "save/kobbin_mate.ini");
  EXPECT_NE(mate.find("global.beam = " + std::to_string(static_cast<int>(end["beam"]))), std::string::npos)
      << mate;
}

}  // namespace
}  // namespace vm
