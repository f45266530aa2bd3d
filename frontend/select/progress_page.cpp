/*
 * Maps cleared stages to a select page and its screen name without changing the state.
 */
#include "frontend/select/progress_page.h"

#include "game/screens.h"

namespace vm {

int ProgressPage::page(const GameState& gs) {
  auto stg = [&gs](int n) { return gs.stg[static_cast<std::size_t>(n)]; };
  int page = 0;
  if (stg(50) == 0) page = 1;
  // Stage 100 cleared and 150 not gives page 3; page 0 means that no test held.
  for (int p = 2; p <= 7; ++p)
    if (stg(50 * (p - 1)) >= 1 && stg(50 * p) == 0) page = p;
  if (stg(350) >= 1) page = 8;
  return page == 0 ? 1 : page;
}

std::string ProgressPage::screen(const GameState& gs) { return stage_select_screen_name(page(gs)); }

}  // namespace vm
