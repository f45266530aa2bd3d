// ProgressPage: the stage-select page of the player's progress. Eight tests on the chapters'
// fiftieth stages, taken in page order; when more than one holds, the later one decides, so
// the answer is the highest page whose test holds. Progress that play cannot produce (a
// value between 0 and 1 from an edited file) can make every test fail; the first page
// answers then.
#pragma once

#include <string>

#include "state/game_state.h"

namespace vm {

class ProgressPage final {
 public:
  static int page(const GameState& gs);  // 1 to 8
  static std::string screen(const GameState& gs);  // "StageSelect1Screen" ...
};

}  // namespace vm
