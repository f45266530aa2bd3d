/*
 * Feeds replay scripts to the parser as text and checks the resulting command list or the exact
 * error message. A script line holds a frame number, a command and its arguments; a tap becomes
 * two commands, and the list is ordered by frame for lookup with at. Errors carry the given file
 * name and a line number counted from 1.
 */
#include "platform/replay.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Replay, ParsesEveryCommandAndSortsByFrame) {
  Replay r;
  std::string error;
  ASSERT_TRUE(parse_replay("# a comment\n"
                           "10 tap 100 200   # trailing comment\n"
                           "3 press 1.5 2\n"
                           "3 release 1.5 2\n"
                           "\n"
                           "20 back\n"
                           "21 shot out/a.png\n"
                           "21 state out/s.txt\n"
                           "22 key N\n"
                           "22 quit\n",
                           "r.txt", r, error))
      << error;
  // Eight script lines give nine commands, because the tap counts as a press and a release.
  // Comments and blank lines add none.
  ASSERT_EQ(r.commands.size(), 9u);
  using T = ReplayCommand::Type;
  // The press on frame 3 stands after the tap in the text, so finding it first shows the sorting.
  EXPECT_EQ(r.commands[0].type, T::Press);
  EXPECT_EQ(r.commands[0].frame, 3);
  EXPECT_EQ(r.commands[0].x, 1.5);
  // The tap presses on frame 10 and releases on 11.
  ASSERT_EQ(r.at(10).size(), 1u);
  EXPECT_EQ(r.at(10)[0]->type, T::Press);
  ASSERT_EQ(r.at(11).size(), 1u);
  EXPECT_EQ(r.at(11)[0]->type, T::Release);
  EXPECT_EQ(r.at(11)[0]->line, 2);
  // Commands that share a frame keep their order in the script, here shot before state.
  ASSERT_EQ(r.at(21).size(), 2u);
  EXPECT_EQ(r.at(21)[0]->path, "out/a.png");
  EXPECT_EQ(r.at(21)[1]->type, T::State);
  ASSERT_EQ(r.at(22).size(), 2u);
  EXPECT_EQ(r.at(22)[0]->type, T::Key);
  // The script says N; key letters are stored in lower case.
  EXPECT_EQ(r.at(22)[0]->key, 'n');
  EXPECT_TRUE(r.has_quit());
  EXPECT_EQ(r.last_frame(), 22);
}

TEST(Replay, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"5 jump 1 2\n", "r.txt:1: unknown command \"jump\""},
      {"\n\nx tap 1 2\n", "r.txt:3: bad frame number \"x\""},
      {"-1 back\n", "r.txt:1: bad frame number \"-1\""},
      // A frame that a tap's release (one frame later) would push past the type's end.
      {"1 back\n9223372036854775807 tap 1 2\n",
       "r.txt:2: frame 9223372036854775807 is past the last frame a replay may name (1000000000)"},
      {"99999999999999999999999 back\n",
       "r.txt:1: frame 99999999999999999999999 is past the last frame a replay may name (1000000000)"},
      {"1000000001 shot a.png\n", "r.txt:1: frame 1000000001 is past the last frame a replay may name (1000000000)"},
      {"4 tap 1\n", "r.txt:1: tap takes <x> <y>"},
      {"4 press 1 y\n", "r.txt:1: bad coordinates"},
      {"4 press 1 nan\n", "r.txt:1: bad coordinates"},
      {"4 shot\n", "r.txt:1: shot takes one file name"},
      {"4 quit now\n", "r.txt:1: quit takes no arguments"},
      {"4 key\n", "r.txt:1: key takes one letter"},
      {"4 key enter\n", "r.txt:1: key takes one letter"},
      {"4 key 7\n", "r.txt:1: key takes one letter"},
      {"4\n", "r.txt:1: expected \"<frame> <command> ...\""},
  };
  for (const Case& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(parse_replay(c.text, "r.txt", r, error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

// A file that cannot be opened gives false and an error that includes its path.
TEST(Replay, MissingFileIsReported) {
  Replay r;
  std::string error;
  EXPECT_FALSE(load_replay("/nonexistent/replay.txt", r, error));
  EXPECT_NE(error.find("/nonexistent/replay.txt"), std::string::npos);
}

}  // namespace
}  // namespace vm
