// The result buttons and the quit button.
#include "battle/clear_buttons.h"

#include "battle/battle_audio.h"
#include "battle/battle_banner.h"
#include "battle/clear.h"
#include "battle/pause_pictures.h"
#include "battle/result_pictures.h"
#include "frontend/quit_dialog.h"
#include "frontend/select/progress_page.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void ClearButton::look(int normal, int pressed) {
  picture = &PictureBook::game().get(kResultButtonsPicture);
  pressed_face = pressed;
  set_face(normal);
}

void ClearButton::on_release(double px, double py) {
  save_gold(world());
  GuardedButton::on_release(px, py);
}

void ClearBtnMenu::pressed() { play_sound(world(), snd::kCancel); }

void leave_battle_for_select(World& w) {
  GameState& gs = game_state(w);
  remove_battle_banner(w);
  // The battle display, suspended under the result or the panel, misses its screen's end,
  // and the hunt's select screen, unlike the stage-select pages, does not stop the music.
  stop_battle_music(w);
  stop_field_sound(w);
  battle_reset(gs);
  gs.stage_name = 0;
  if (gs.dragon_stage == 1) w.open_screen(kSelectDragonScreen);
  else w.open_screen(ProgressPage::screen(gs));
}

void ClearBtnMenu::act() { leave_battle_for_select(world()); }

void ClearBtnRe::act() {
  world().restart_screen();
  battle_reset(game_state(*this));
}

void ClearBtnNext::act() {
  GameState& gs = game_state(*this);
  if (!next_stage_rule(world())) return;
  gs.slow = 0;
  remove_battle_banner(world());
  battle_reset(gs);
}

void GameendBtn::on_create() {
  picture = &PictureBook::game().get(kQuitButtonPicture);
  pressed_face = 1;
  set_face(0);
}

void GameendBtn::on_release(double px, double py) {
  GuardedButton::on_release(px, py);
  save0(world());
}

void GameendBtn::act() { world().create<Gameend>(kQuitDialogX, kQuitDialogY); }

}  // namespace vm
