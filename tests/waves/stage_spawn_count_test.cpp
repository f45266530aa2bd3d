// Every stage of chapters 1 to 10 played headless by its real controller on its battle screen
// with the real monster kinds, drawing off: the monsters that appear on the field over the
// spawn window and one frame past it are as many as the stage's line of the wave tables says,
// and the stage data agrees.
#include <gtest/gtest.h>

#include <array>

#include "tests/waves/stage_play.h"
#include "waves/chapter_book.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// The spawns column of the wave tables of stages 1 to 100.
constexpr std::array<int, 100> kSpawns = {
    6,  8,  12, 16, 20, 23, 31, 34, 42, 54, 24, 29, 33, 39, 42, 54, 54, 54, 54, 62,  // 1-20
    28, 33, 35, 43, 46, 57, 59, 59, 59, 67, 28, 42, 41, 45, 48, 58, 60, 61, 61, 69,  // 21-40
    38, 44, 48, 55, 55, 62, 62, 62, 62, 70, 38, 44, 49, 57, 57, 64, 64, 64, 66, 73,  // 41-60
    38, 44, 49, 57, 57, 64, 64, 64, 66, 73, 39, 44, 50, 58, 57, 64, 65, 65, 66, 76,  // 61-80
    39, 44, 50, 58, 57, 64, 65, 65, 66, 77, 39, 44, 50, 59, 59, 65, 66, 66, 66, 77,  // 81-100
};

class StageSpawnCount : public StageFixture {};

TEST_F(StageSpawnCount, EveryStageOfChaptersOneToTenSpawnsItsTablesCount) {
  for (int stage = 1; stage <= 100; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const ChapterData* data = chapter_data(chapter_of_stage(stage));
    ASSERT_NE(data, nullptr);
    const StageData* line = data->find_stage(stage);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->spawns, kSpawns[static_cast<std::size_t>(stage - 1)]);

    open_stage(stage);
    // Each monster is counted in the frame it appears and then taken off the field, which
    // keeps the run fast; the controller's rows do not look at the field.
    while (frame_of_play() <= line->window) play_and_clear();
    ASSERT_FALSE(result_open());
    EXPECT_EQ(static_cast<int>(seen().size()), kSpawns[static_cast<std::size_t>(stage - 1)]);
    for (const Seen& s : seen()) EXPECT_LE(s.step, line->window);
  }
}

}  // namespace
}  // namespace vm::waves
