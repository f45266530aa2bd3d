// Every stage of the game, 1 to 351, played headless by its real controller on its battle
// screen with the real monster kinds, drawing off: the monsters that appear on the field over
// the spawn window and one frame past it are as many as the stage's line of the wave tables
// says, all of kinds the stage's rows can spawn, and the stage data agrees. The stages run in
// shards of a few chapters, so each test stays short under the sanitizers.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "battle/monster.h"
#include "tests/waves/stage_play.h"
#include "waves/chapter_book.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// The spawns column of the wave tables, stages 1 to 351.
constexpr std::array<int, kFinalStage> kSpawns = {
    6,  8,  12, 16, 20, 23, 31, 34, 42, 54,  // 1-10
    24, 29, 33, 39, 42, 54, 54, 54, 54, 62,  // 11-20
    28, 33, 35, 43, 46, 57, 59, 59, 59, 67,  // 21-30
    28, 42, 41, 45, 48, 58, 60, 61, 61, 69,  // 31-40
    38, 44, 48, 55, 55, 62, 62, 62, 62, 70,  // 41-50
    38, 44, 49, 57, 57, 64, 64, 64, 66, 73,  // 51-60
    38, 44, 49, 57, 57, 64, 64, 64, 66, 73,  // 61-70
    39, 44, 50, 58, 57, 64, 65, 65, 66, 76,  // 71-80
    39, 44, 50, 58, 57, 64, 65, 65, 66, 77,  // 81-90
    39, 44, 50, 59, 59, 65, 66, 66, 66, 77,  // 91-100
    31, 35, 40, 48, 48, 54, 54, 55, 55, 64,  // 101-110
    31, 35, 40, 48, 48, 54, 54, 54, 55, 64,  // 111-120
    31, 35, 40, 48, 48, 54, 54, 54, 55, 64,  // 121-130
    31, 35, 40, 48, 48, 54, 54, 54, 55, 64,  // 131-140
    33, 38, 41, 48, 48, 55, 55, 58, 65, 81,  // 141-150
    33, 38, 41, 48, 48, 55, 55, 58, 65, 81,  // 151-160
    33, 38, 41, 48, 48, 55, 55, 58, 65, 81,  // 161-170
    33, 38, 41, 48, 48, 55, 55, 58, 65, 81,  // 171-180
    34, 38, 41, 48, 48, 55, 55, 58, 65, 81,  // 181-190
    34, 38, 41, 48, 48, 55, 55, 58, 65, 79,  // 191-200
    38, 43, 46, 54, 54, 62, 62, 65, 72, 87,  // 201-210
    39, 44, 47, 55, 55, 63, 63, 66, 73, 88,  // 211-220
    39, 44, 47, 55, 55, 63, 63, 66, 73, 87,  // 221-230
    39, 44, 47, 55, 55, 63, 63, 66, 73, 87,  // 231-240
    39, 44, 47, 55, 55, 63, 64, 66, 73, 87,  // 241-250
    39, 44, 47, 55, 55, 63, 63, 66, 73, 87,  // 251-260
    39, 44, 47, 55, 55, 63, 63, 66, 73, 87,  // 261-270
    39, 43, 47, 55, 55, 63, 63, 66, 73, 87,  // 271-280
    39, 43, 47, 55, 55, 63, 63, 66, 73, 87,  // 281-290
    39, 43, 47, 55, 55, 63, 63, 66, 73, 87,  // 291-300
    40, 43, 48, 56, 56, 64, 64, 67, 73, 87,  // 301-310
    40, 43, 48, 56, 56, 64, 64, 67, 73, 87,  // 311-320
    40, 43, 48, 56, 56, 64, 64, 67, 73, 87,  // 321-330
    40, 43, 48, 56, 56, 64, 64, 67, 73, 87,  // 331-340
    40, 43, 48, 56, 56, 64, 64, 67, 73, 87,  // 341-350
    133,                                     // 351
};

constexpr int kBoss = 53;

// The kinds any row of the stage can create: its fixed kinds, its groups, and the chapter's
// pool when a row draws from it.
std::set<int> kinds_of_stage(int stage) {
  const ChapterData* data = chapter_data(chapter_of_stage(stage));
  StageSchedule s(*data, stage);
  std::set<int> kinds;
  for (const StageSchedule::Row& row : s.rows()) {
    switch (row.kind.type) {
      case SpawnKind::Type::Fixed:
        kinds.insert(row.kind.kind);
        break;
      case SpawnKind::Type::Group:
        kinds.insert(row.kind.group.begin(), row.kind.group.end());
        break;
      case SpawnKind::Type::Pool:
        kinds.insert(s.pool().begin(), s.pool().end());
        break;
    }
  }
  return kinds;
}

// A shard: two chapters, the first of which is the parameter (1, 3, ..., 35).
constexpr int kChaptersPerShard = 2;

std::string shard_name(const ::testing::TestParamInfo<int>& info) {
  return "Chapters" + std::to_string(info.param) + "And" + std::to_string(info.param + 1);
}

class StageSpawnCount : public StageFixture, public ::testing::WithParamInterface<int> {
 public:
  // The hero writes two save files every five seconds of battle, and a shard plays some
  // thirty minutes of it; where the system has a memory-backed folder the fixture's save
  // folder goes there, so the run waits on no disk.
  static void SetUpTestSuite() {
    const char* old = std::getenv("TMPDIR");
    s_old_tmpdir = old ? std::optional<std::string>(old) : std::nullopt;
    std::error_code ec;
    if (std::filesystem::is_directory(kMemoryFolder, ec)) ::setenv("TMPDIR", kMemoryFolder, 1);
  }
  static void TearDownTestSuite() {
    if (s_old_tmpdir) ::setenv("TMPDIR", s_old_tmpdir->c_str(), 1);
    else ::unsetenv("TMPDIR");
  }

 protected:
  static constexpr const char* kMemoryFolder = "/dev/shm";
  static inline std::optional<std::string> s_old_tmpdir;

  // One frame; logs the monsters that appeared in it and then takes every monster off the
  // field, which keeps the run fast (the controller's rows do not look at the field).
  void play_and_clear_monsters() {
    step();
    for (Entity* m : world.members(Monster::info())) {
      m_appeared.push_back({frame_of_play(), monster_kind_of(*m)});
      m->destroy();
    }
  }

  struct Appeared {
    int step = 0;
    int kind = 0;
  };
  std::vector<Appeared> m_appeared;
};

TEST_P(StageSpawnCount, EveryStageSpawnsItsTablesCountOfItsOwnKinds) {
  for (int chapter = GetParam(); chapter < GetParam() + kChaptersPerShard; ++chapter) {
    const ChapterData* data = chapter_data(chapter);
    ASSERT_NE(data, nullptr) << "chapter " << chapter;
    for (int stage = data->first_stage; stage <= data->last_stage; ++stage) {
      SCOPED_TRACE("stage " + std::to_string(stage));
      const int expected = kSpawns[static_cast<std::size_t>(stage - 1)];
      const StageData* line = data->find_stage(stage);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->spawns, expected);

      open_stage(stage);
      m_appeared.clear();
      while (frame_of_play() <= line->window) play_and_clear_monsters();
      ASSERT_FALSE(result_open());
      EXPECT_EQ(static_cast<int>(m_appeared.size()), expected);

      const std::set<int> kinds = kinds_of_stage(stage);
      int bosses = 0;
      for (const Appeared& a : m_appeared) {
        EXPECT_GE(a.step, 1);
        EXPECT_LE(a.step, line->window);
        EXPECT_TRUE(kinds.count(a.kind)) << "Mon" << a.kind << " on frame " << a.step;
        if (a.kind == kBoss) ++bosses;
      }
      // The final boss comes once, in the final stage alone.
      EXPECT_EQ(bosses, stage == kFinalStage ? 1 : 0);
    }
  }
}

// Chapters 1 to 36, the last being the final stage.
INSTANTIATE_TEST_SUITE_P(AllStages, StageSpawnCount, ::testing::Range(1, 37, kChaptersPerShard), shard_name);

}  // namespace
}  // namespace vm::waves
