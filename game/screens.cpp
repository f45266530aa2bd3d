/*
 * Turns page, chapter and stage numbers into screen names and registers the screens. Names are
 * only strings here, so those built from a number must match the names the registered definitions
 * carry.
 */
#include "game/screens.h"

#include "frontend/home_screen.h"
#include "frontend/start_screens.h"
#include "frontend/select/select_screens.h"
#include "game/placeholder_screen.h"
#include "platform/world.h"
#include "waves/battle_screens.h"
#include "waves/dragon/dragon_screens.h"

namespace vm {

std::string stage_select_screen_name(int page) { return "StageSelect" + std::to_string(page) + "Screen"; }
std::string stage_screen_name(int chapter) { return "Stage" + std::to_string(chapter) + "Screen"; }

std::string battle_screen_of_stage(int stage) {
  // Every stage from 351 up goes to the last screen, whatever its number.
  if (stage >= 351) return stage_screen_name(36);
  if (stage < 1) stage = 1;
  // Rounds up in whole numbers: stage 10 gives 19 / 10 = 1, stage 11 gives 20 / 10 = 2.
  return stage_screen_name((stage + 9) / 10);
}

void add_game_screens(World& world) {
  world.add_screen(legal_screen());
  world.add_screen(title_screen());
  world.add_screen(prologue_screen());
  world.add_screen(home_screen());
  for (int page = 1; page <= 8; ++page) world.add_screen(stage_select_screen(page));
  world.add_screen(waves::select_dragon_screen());
  world.add_screen(waves::dragon_screen());
  for (int chapter = 1; chapter <= 36; ++chapter) world.add_screen(waves::stage_screen(chapter));
}

}  // namespace vm
