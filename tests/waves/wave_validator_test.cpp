// The validator over every chapter file the game carries, and the faults it must catch.
#include "waves/wave_validator.h"

#include <gtest/gtest.h>

#include <string>

#include "waves/wave_schedule.h"

namespace vm::waves {
namespace {

constexpr int kChapters = 36;

// Stages whose table count disagrees with their own cells in the source tables; the cells are
// kept and the count left as given. None so far.
const std::vector<int> kKnownCountMismatches = {};

// Checks each file's own numbering, then recounts the spawns of every stage from its cells and
// compares them with the count the table gives.
TEST(WaveValidator, EveryChapterFileIsSound) {
  int stages = 0;
  for (int c = 1; c <= kChapters; ++c) {
    ReadResult r = load_chapter(c);
    // Asserted rather than expected, because the lines below dereference the chapter.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.chapter->chapter, c);
    EXPECT_EQ(r.chapter->controller, "Stage" + std::to_string(c));
    // Each finding is its own failure, so one run lists them all.
    for (const std::string& finding : validate_chapter(*r.chapter)) ADD_FAILURE() << finding;
    for (const StageData& s : r.chapter->stages) {
      ++stages;
      EXPECT_EQ(count_spawns(*r.chapter, s.stage), s.spawns) << s.stage;
    }
  }
  // 35 chapters of ten stages and a last one with a single stage: 350 + 1 = 351.
  EXPECT_EQ(stages, kChapters == 36 ? 351 : 10 * kChapters);
  EXPECT_TRUE(kKnownCountMismatches.empty());
}

// A sound chapter 1 of ten stages, each 10 spawns of Mon2; `edit` lets a case break it.
std::string sound_chapter() {
  std::string t = "chapter 1\nstages 1-10\nlevel 0\npool -\nclear slots\ncolumn R1 Mon2 G\ncolumn R2 pool L\n";
  for (int s = 1; s <= 10; ++s) t += "wave " + std::to_string(s) + " | 100 | 100 | 10/10 | - | 10 | 1 | 100\n";
  return t;
}

// Replaces the first match only. A pattern that no longer occurs fails the test, so a case cannot
// quietly run on unedited text.
std::string edited(std::string t, const std::string& from, const std::string& to) {
  std::size_t at = t.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) t.replace(at, from.size(), to);
  return t;
}

// The text must still read without error: these cases are for faults that pass the reader and are
// left to the validator.
std::vector<std::string> findings(const std::string& text) {
  ReadResult r = read_chapter("c.txt", text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? validate_chapter(*r.chapter) : std::vector<std::string>{};
}

// The unedited chapter must give no findings, otherwise a case could match a fault it did not
// cause. Each case then makes one edit; an empty finding marks an edit that keeps the chapter
// sound, such as waiting for Mon2 alone when only Mon2 spawns.
TEST(WaveValidator, CatchesWhatTheReaderCannotSee) {
  EXPECT_TRUE(findings(sound_chapter()).empty());
  struct Case {
    std::string from, to, finding;
  } cases[] = {
      {"wave 3 |", "wave 30 |", "c.txt:10: stage 30 where stage 3 belongs"},
      {"wave 10 | 100 | 100 | 10/10 | - | 10 | 1 | 100\n", "", "c.txt:16: the wave lines must end with stage 10"},
      {"stages 1-10", "stages 1-9", "c.txt:1: chapter 1 must hold stages 1-10"},
      {"wave 2 | 100 | 100 | 10/10 | - | 10 |", "wave 2 | 100 | 100 | 10/10 | - | 11 |",
       "c.txt:9: stage 2: the rows create 10 monsters, the table says 11"},
      {"wave 2 | 100 | 100 | 10/10 | - | 10 |", "wave 2 | 100 | 100 | 10/10 | end | 10 |",
       "c.txt:9: stage 2 has a pool row but the chapter no pool"},
      {"column R1 Mon2 G", "column R1 Mon24 G", "c.txt:6: column R1 names kind 24, which no wave may spawn"},
      {"wave 5 | 100 | 100 | 10/10 |", "wave 5 | 100 | 100 | Mon24 10/10 |",
       "c.txt:12: stage 5 column R1 names kind 24, which no wave may spawn"},
      {"wave 5 | 100 | 100 | 10/10 |", "wave 5 | 100 | 100 | 10/10 sp Mon24 |",
       "c.txt:12: stage 5 column R1's speed names kind 24, which no wave may spawn"},
      {"pool -", "pool Mon5 Mon24", "c.txt:4: the pool names kind 24, which no wave may spawn"},
      {"clear slots", "clear Mon2", ""},
      {"clear slots", "clear Mon3", "c.txt:8: stage 1 spawns Mon2, which its clear test does not wait for"},
      {"clear slots", "clear 1-9 slots", "c.txt:17: stage 10 has no clear test"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> f = findings(edited(sound_chapter(), c.from, c.to));
    if (c.finding.empty()) {
      EXPECT_TRUE(f.empty()) << c.to << ": " << (f.empty() ? "" : f[0]);
      continue;
    }
    ASSERT_FALSE(f.empty()) << c.finding;
    // Only the first finding is compared, so an edit may lead to further ones.
    EXPECT_EQ(f[0], c.finding);
  }
}

TEST(WaveValidator, ALineWithoutOneCellPerColumnIsNamed) {
  ReadResult r = read_chapter("c.txt", sound_chapter());
  ASSERT_TRUE(r.ok()) << r.error;
  r.chapter->stages[3].cells.pop_back();
  std::vector<std::string> f = validate_chapter(*r.chapter);
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0], "c.txt:11: stage 4 has 1 cells for 2 columns");
}

}  // namespace
}  // namespace vm::waves
