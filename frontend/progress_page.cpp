#include "frontend/progress_page.h"

#include "game/screens.h"

namespace vm {

int progress_page_number(const GameState& gs) {
  int page = 0;
  if (gs.stg[50] == 0) page = 1;
  for (int p = 2; p <= 7; ++p)
    if (gs.stg[50 * (p - 1)] >= 1 && gs.stg[50 * p] == 0) page = p;
  if (gs.stg[350] >= 1) page = 8;
  // Progress values are 0 or at least 1, so some test always holds; a fraction written by
  // hand into a save file falls back to the first page.
  return page == 0 ? 1 : page;
}

std::string progress_page(const GameState& gs) { return stage_select_screen_name(progress_page_number(gs)); }

}  // namespace vm
