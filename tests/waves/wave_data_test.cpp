// The chapter file reader: every form of the layout read back into its fields, and malformed
// input reported by file and line, never crashing (a mutation sweep over the real files).
#include "waves/wave_data.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/embedded_files.h"

namespace vm::waves {
namespace {

// A small chapter that uses every form the layout has.
const char* kFixture = R"(# a test chapter
chapter     36
controller  Stage36
stages      351
level       330 per_win 20 rise_at 7
pool        Mon5 Mon7
pool_speed  351 Mon7
pool_speed  Mon5
clear       1,3-4 Mon2 Mon1
clear       slots
column      A     Mon2            G
column      B     pool            L  sp Mon13
column      C     Mon2,Mon15,Mon20  G
column      D     Mon53           C

wave 351 | 4500 | 4400 | 90/60 | Mon30 L 200/500 sp Mon25 | pool end | - | 31 | 5 | 50000   # trailing comment
bound  351 40
shown  351 4 100
totals 351 6 200
order  351 D C B A
)";

// A read failure is recorded and an empty chapter returned, because the ASSERT macros cannot be
// used in a function that returns a value. Callers check sizes with ASSERT before they index.
ChapterData read_ok(const std::string& text) {
  ReadResult r = read_chapter("fixture.txt", text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.chapter : ChapterData{};
}

TEST(WaveData, ReadsEveryFormOfTheLayout) {
  ChapterData c = read_ok(kFixture);
  EXPECT_EQ(c.file, "fixture.txt");
  EXPECT_EQ(c.chapter, 36);
  EXPECT_EQ(c.controller, "Stage36");
  // The layout's stages line gives a single number here, which serves as both first and last
  // stage.
  EXPECT_EQ(c.first_stage, 351);
  EXPECT_EQ(c.last_stage, 351);
  EXPECT_EQ(c.monster_level, 330);
  EXPECT_EQ(c.level_per_win, 20);
  EXPECT_EQ(c.rise_at, 7);
  EXPECT_EQ(c.pool, (std::vector<int>{5, 7}));

  // The entries keep the file's order. The first is limited to a stage list; the second has none
  // and so holds for the whole chapter.
  ASSERT_EQ(c.pool_speed.size(), 2u);
  ASSERT_TRUE(c.pool_speed[0].stages);
  EXPECT_TRUE(c.pool_speed[0].stages->contains(351));
  EXPECT_EQ(c.pool_speed[0].kind, 7);
  EXPECT_FALSE(c.pool_speed[1].stages);

  // The list 1,3-4 covers 1, 3 and 4 but not 2. The reader takes it although the chapter has stage
  // 351 only, so it does not compare such lists with the chapter's own range.
  ASSERT_EQ(c.clear.size(), 2u);
  ASSERT_TRUE(c.clear[0].stages);
  EXPECT_TRUE(c.clear[0].stages->contains(1));
  EXPECT_FALSE(c.clear[0].stages->contains(2));
  EXPECT_TRUE(c.clear[0].stages->contains(4));
  // File order is kept, not sorted: Mon2 is written before Mon1.
  EXPECT_EQ(c.clear[0].kinds, (std::vector<int>{2, 1}));
  EXPECT_TRUE(c.clear[1].all_slots);
  EXPECT_FALSE(c.clear[1].stages);

  ASSERT_EQ(c.columns.size(), 4u);
  EXPECT_EQ(c.columns[0].name, "A");
  EXPECT_EQ(c.columns[0].kind, (SpawnKind{SpawnKind::Type::Fixed, 2, {}}));
  EXPECT_EQ(c.columns[1].kind.type, SpawnKind::Type::Pool);
  EXPECT_EQ(c.columns[1].x_rule, XRule::Lane);
  EXPECT_EQ(c.columns[1].speed_kind, 13);
  EXPECT_EQ(c.columns[2].kind, (SpawnKind{SpawnKind::Type::Group, 0, {2, 15, 20}}));
  EXPECT_EQ(c.columns[3].x_rule, XRule::Centre);

  ASSERT_EQ(c.stages.size(), 1u);
  const StageData& s = c.stages[0];
  EXPECT_EQ(s.stage, 351);
  EXPECT_EQ(s.window, 4500);
  EXPECT_EQ(s.bar_start, 4400);
  EXPECT_EQ(s.line, 16);
  ASSERT_EQ(s.cells.size(), 4u);
  EXPECT_EQ(s.cells[0].form, CellData::Form::Repeat);
  EXPECT_EQ(s.cells[0].first, 90);
  EXPECT_EQ(s.cells[0].period, 60);
  // A cell that names no kind leaves it unset, so the column's Mon2 stays in force.
  EXPECT_FALSE(s.cells[0].kind);
  // This cell replaces everything column B sets: Mon30 for the pool, and speed Mon25 for Mon13.
  // The x rule is written out as well, though it is the same.
  EXPECT_EQ(s.cells[1].kind, (SpawnKind{SpawnKind::Type::Fixed, 30, {}}));
  EXPECT_EQ(s.cells[1].x_rule, XRule::Lane);
  EXPECT_EQ(s.cells[1].first, 200);
  EXPECT_EQ(s.cells[1].period, 500);
  EXPECT_EQ(s.cells[1].speed_kind, 25);
  // An end cell may still override the kind: column C has a group, and this cell draws from the
  // pool instead.
  EXPECT_EQ(s.cells[2].form, CellData::Form::End);
  EXPECT_EQ(s.cells[2].kind->type, SpawnKind::Type::Pool);
  EXPECT_EQ(s.cells[3].form, CellData::Form::None);
  // Stored as written. Cell A alone would spawn 74 times by frame 4500, so the reader plainly does
  // not check the count against the cells.
  EXPECT_EQ(s.spawns, 31);
  // Zek comes first and gold second, both in the wave line and in RewardData. The three rewards
  // differ on purpose, so that a mix-up between reward, shown and totals is noticed.
  EXPECT_EQ(s.reward, (RewardData{5, 50000}));
  EXPECT_EQ(s.bound, 40);
  EXPECT_EQ(s.shown, (RewardData{4, 100}));
  EXPECT_EQ(s.totals, (RewardData{6, 200}));
  // The names D C B A become indices into columns, so the last column is 3 and the first is 0.
  EXPECT_EQ(s.order, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(c.find_stage(351), &c.stages[0]);
  EXPECT_EQ(c.find_stage(350), nullptr);
}

// Replaces the first occurrence of `from` in the fixture.
std::string fixture_with(const std::string& from, const std::string& to) {
  std::string text = kFixture;
  std::size_t at = text.find(from);
  // A search text that no longer occurs would leave the fixture valid, and the case would then
  // fail for a misleading reason. This names the text that was not found.
  EXPECT_NE(at, std::string::npos) << from;
  // replace() throws when given npos as its position.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(WaveData, MalformedLinesAreNamedByFileAndLine) {
  struct Case {
    std::string from, to, message;
  } cases[] = {
      {"| - | 31 |", "| 31 |", "fixture.txt:16: expected 10 fields, found 9"},
      {"| - | 31 |", "| - | - | 31 |", "fixture.txt:16: expected 10 fields, found 11"},
      {"| 4500 |", "| 45x0 |", "fixture.txt:16: bad number '45x0' for window"},
      {"| 90/60 |", "| 90/0 |", "fixture.txt:16: period '0' is outside 1..1000000"},
      {"| 90/60 |", "| 90/ |", "fixture.txt:16: bad number '' for period"},
      {"| 90/60 |", "| 90 |", "fixture.txt:16: cell '90': expected F/P or end"},
      {"| 90/60 |", "| 90/60 sp |", "fixture.txt:16: cell '90/60 sp': expected 'sp MonN' after the frames"},
      {"| 90/60 |", "| |", "fixture.txt:16: empty cell"},
      {"| 90/60 |", "| Mon54 90/60 |", "fixture.txt:16: unknown kind 'Mon54'"},
      {"| 50000 ", "| -3 ", "fixture.txt:16: gold '-3' is outside 0..1000000000"},
      {"Mon2,Mon15,Mon20", "Mon2,Mon0", "fixture.txt:13: unknown kind 'Mon0'"},
      {"Mon2,Mon15,Mon20", "Mon2,,Mon20", "fixture.txt:13: unknown kind ''"},
      {"Mon53           C", "Mon53 Q", "fixture.txt:14: unknown x rule 'Q'"},
      {"pool        Mon5 Mon7", "pool Mon5 Dragon", "fixture.txt:6: unknown kind 'Dragon'"},
      {"pool_speed  351 Mon7", "pool_speed  351 Mon07", "fixture.txt:7: unknown kind 'Mon07'"},
      {"clear       1,3-4", "clear       4-3", "fixture.txt:9: stage range '4-3' runs backwards"},
      {"level       330", "level       abc", "fixture.txt:5: bad number 'abc' for level"},
      {"level       330", "level       inf", "fixture.txt:5: bad number 'inf' for level"},
      {"rise_at 7", "rise_at", "fixture.txt:5: level: 'rise_at' needs a value"},
      {"chapter     36", "chapter     36\nchapter 2", "fixture.txt:3: chapter given twice"},
      {"bound  351 40", "bound  350 40", "fixture.txt:17: bound: no wave line for stage 350 above"},
      {"order  351 D C B A", "order  351 D C B", "fixture.txt:20: order: expected all 4 columns"},
      {"order  351 D C B A", "order  351 D C B D", "fixture.txt:20: order: column 'D' given twice"},
      {"order  351 D C B A", "order  351 D C B E", "fixture.txt:20: order: unknown column 'E'"},
      {"shown  351 4 100", "banner 351", "fixture.txt:18: unknown line 'banner'"},
      {"wave 351", "wave 351 | 4500 | 4500 | 90/60 | - | - | - | 74 | 5 | 1\nwave 351", "fixture.txt:17: stage 351 given twice"},
      {"column      D     Mon53           C\n", "", "fixture.txt:15: expected 9 fields, found 10"},
      {"column      A     Mon2            G\n", "wave 1 | 1 | 1 | 1/1 | 1 | 1 | 1\n", "fixture.txt:11: wave line before any column"},
      {"\nwave", "\ncolumn E Mon2 G\nwave", "fixture.txt:17: expected 11 fields, found 10"},
      {"chapter     36\n", "", "fixture.txt:20: no chapter line"},
  };
  for (const Case& c : cases) {
    ReadResult r = read_chapter("fixture.txt", fixture_with(c.from, c.to));
    EXPECT_FALSE(r.ok()) << c.message;
    // The whole message is compared, so rewording an error in the reader means changing it here as
    // well.
    EXPECT_EQ(r.error, c.message);
  }
}

TEST(WaveData, ChapterFilesLiveInTheirFolders) {
  EXPECT_EQ(chapter_file_path(1), "waves/chapter01.txt");
  EXPECT_EQ(chapter_file_path(10), "waves/chapter10.txt");
  EXPECT_EQ(chapter_file_path(11), "waves/chapters11_20/chapter11.txt");
  EXPECT_EQ(chapter_file_path(20), "waves/chapters11_20/chapter20.txt");
  EXPECT_EQ(chapter_file_path(21), "waves/chapters21_30/chapter21.txt");
  EXPECT_EQ(chapter_file_path(31), "waves/chapters31_36/chapter31.txt");
  EXPECT_EQ(chapter_file_path(36), "waves/chapters31_36/chapter36.txt");
  // Numbers outside 1 to 36 give an empty path, and loading such a chapter has to report failure.
  EXPECT_EQ(chapter_file_path(0), "");
  EXPECT_EQ(chapter_file_path(37), "");
  EXPECT_FALSE(load_chapter(37).ok());
}

// Random byte edits of every real chapter file: the reader either reads the result or names
// the file and a line; sanitizer builds catch any bad access on the way.
TEST(WaveData, MutatedFilesNeverCrashTheReader) {
  // The fixed seed repeats the same edits on every run, so a failure can be reproduced.
  std::mt19937 gen(7);
  const std::string specials = "|/-#,\n 0123456789MonGLCendpoolsp\0\xff";
  int files = 0;
  for (const EmbeddedFile& f : embedded_files()) {
    std::string_view path = f.path;
    if (path.substr(0, 6) != "waves/") continue;
    ++files;
    const std::string original(f.data, f.size);
    // Each round starts again from the original text, so damage does not pile up and most of the
    // file stays readable past the edits.
    for (int round = 0; round < 60; ++round) {
      std::string text = original;
      int edits = 1 + static_cast<int>(gen() % 4);
      // An erase can empty a short text, and the remainder by text.size() would then divide by
      // zero.
      for (int e = 0; e < edits && !text.empty(); ++e) {
        std::size_t at = gen() % text.size();
        switch (gen() % 4) {
          case 0: text[at] = specials[gen() % specials.size()]; break;
          case 1: text.erase(at, 1 + gen() % 8); break;
          case 2: text.insert(at, 1, specials[gen() % specials.size()]); break;
          // Copies 1 to 40 characters from one place to another, which can repeat fields or whole
          // lines that are valid by themselves.
          case 3: text.insert(at, text.substr(gen() % text.size(), 1 + gen() % 40)); break;
        }
      }
      ReadResult r = read_chapter(path, text);
      // Success is accepted as well, since an edit may land in a comment or turn one valid number
      // into another.
      if (!r.ok()) {
        // rfind with position 0 can match only at the start, so this asks whether the error begins
        // with the file's path and a colon.
        EXPECT_EQ(r.error.rfind(std::string(path) + ":", 0), 0u) << r.error;
      }
    }
  }
  // Keeps the sweep from passing on nothing if the files are moved or not embedded. The number has
  // to follow when a chapter is added.
  EXPECT_EQ(files, 36);
}

}  // namespace
}  // namespace vm::waves
