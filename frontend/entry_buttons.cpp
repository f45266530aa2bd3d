/*
 * Handles two kinds of entry button: each sets its picture on creation and, when it acts, opens a
 * screen and then plays the select sound. The adventure screen is worked out from the game state
 * at that moment.
 */
#include "frontend/entry_buttons.h"

#include "game/sounds.h"
#include "frontend/select/progress_page.h"
#include "game/screens.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void Enter1::on_create() { dress("home_enter", kAdventure, 2); }

void Enter1::act() {
  World& w = world();
  w.open_screen(face == kHunt ? std::string(kSelectDragonScreen) : ProgressPage::screen(game_state(w)));
  play_sound(w, snd::kSelect);
}

void StageSelectEnter::on_create() { dress("stage_select_enter", 1, 2); }

void StageSelectEnter::act() {
  World& w = world();
  w.open_screen(ProgressPage::screen(game_state(w)));
  play_sound(w, snd::kSelect);
}

}  // namespace vm
