#include "frontend/select/progress_page.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace vm {
namespace {

GameState cleared_through(int n) {
  GameState gs;
  for (int s = 1; s <= n; ++s) gs.stg[static_cast<std::size_t>(s)] = 15;
  return gs;
}

TEST(ProgressPage, ThePageOfTheLastFiftiethStageCleared) {
  struct Case {
    int cleared;
    int page;
  } cases[] = {
      {0, 1},   {1, 1},   {49, 1},  {50, 2},  {99, 2},  {100, 3}, {149, 3}, {150, 4},
      {199, 4}, {200, 5}, {249, 5}, {250, 6}, {299, 6}, {300, 7}, {349, 7}, {350, 8},
      {351, 8},
  };
  for (const Case& c : cases) {
    GameState gs = cleared_through(c.cleared);
    EXPECT_EQ(ProgressPage::page(gs), c.page) << "cleared through " << c.cleared;
    EXPECT_EQ(ProgressPage::screen(gs), "StageSelect" + std::to_string(c.page) + "Screen");
  }
}

TEST(ProgressPage, WhenSeveralTestsHoldTheHighestPageDecides) {
  GameState gs;
  gs.stg[100] = 1;  // page 1's test (50 not cleared) and page 3's (100 cleared, 150 not) hold
  EXPECT_EQ(ProgressPage::page(gs), 3);
  gs.stg[350] = 1;
  EXPECT_EQ(ProgressPage::page(gs), 8);
  GameState only_351;
  only_351.stg[351] = 30;  // the final stage alone plays no part
  EXPECT_EQ(ProgressPage::page(only_351), 1);
}

TEST(ProgressPage, ProgressNoTestHoldsForFallsBackToTheFirstPage) {
  GameState gs;
  gs.stg[50] = 0.5;  // neither cleared nor 0: only an edited file holds this
  EXPECT_EQ(ProgressPage::page(gs), 1);
}

}  // namespace
}  // namespace vm
