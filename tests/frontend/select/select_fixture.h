// A running game with the game's screens, for the select-page tests: progress set stage by
// stage, a page opened, and the entities standing on a spot.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/select/select_layout.h"
#include "frontend/select/stage_buttons.h"
#include "game/screens.h"
#include "tests/support/game_fixture.h"

namespace vm {

class SelectFixture : public GameFixture {
 protected:
  SelectFixture() { add_game_screens(world); }

  // Stages 1 to n cleared (won once: 15), the rest not.
  void clear_through(int n) {
    for (int s = 1; s <= kStageCount; ++s) gs().stg[static_cast<std::size_t>(s)] = s <= n ? 15 : 0;
  }
  void open_page(int page) {
    world.open_screen(stage_select_screen_name(page));
    step();
  }
  void tap_at(Point p) { tap(p.x, p.y); }
  // Taps the cover of a row away (its chapter open).
  void lift_cover(int row) { tap(360, 160 + select_layout::row_offset(row)); }

  // The button on a spot and the lock face over it (nullptr when there is none).
  StageButton* button_at(Point p) { return on_spot(p, depth::kDisplay); }
  StageButton* lock_at(Point p) { return on_spot(p, kSpotOverlayDepth); }

  static Point spot(int k, int row) { return select_layout::spot(k, row); }
  static Point boss(int row) { return select_layout::boss_spot(row); }

 private:
  StageButton* on_spot(Point p, int depth) {
    for (StageButton* b : world.at_point<StageButton>(p.x, p.y))
      if (b->depth == depth && b->x == p.x && b->y == p.y) return b;
    return nullptr;
  }
};

}  // namespace vm
