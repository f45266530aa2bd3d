// The result's buttons.
#include "battle/clear_buttons.h"

#include "battle/clear.h"
#include "battle/result_pictures.h"
#include "frontend/select/progress_page.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {
namespace {

void remove_banner(World& w) {
  if (w.has_services()) w.services().adverts().remove_banner();
}

}  // namespace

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

void ClearBtnMenu::act() {
  GameState& gs = game_state(*this);
  remove_banner(world());
  battle_reset(gs);
  gs.stage_name = 0;
  if (gs.dragon_stage == 1) world().open_screen(kSelectDragonScreen);
  else world().open_screen(ProgressPage::screen(gs));
}

void ClearBtnRe::act() {
  world().restart_screen();
  battle_reset(game_state(*this));
}

void ClearBtnNext::act() {
  GameState& gs = game_state(*this);
  if (!next_stage_rule(world())) return;
  gs.slow = 0;
  remove_banner(world());
  battle_reset(gs);
}

}  // namespace vm
