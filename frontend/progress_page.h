// ProgressPage: the stage-select page of the player's progress. Eight tests on the chapters'
// tenth stages 50, 100, ... 350, made in page order; the highest page whose test holds wins
// (so inconsistent progress still names one page).
#pragma once

#include <string>

#include "state/game_state.h"

namespace vm {

// 1 to 8.
int progress_page_number(const GameState& gs);
// "StageSelect1Screen" to "StageSelect8Screen".
std::string progress_page(const GameState& gs);

}  // namespace vm
