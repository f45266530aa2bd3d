#include "state/global1.h"

#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"
#include "state/save_notices.h"

namespace vm {

void Global1::on_create() {
  World& w = world();
  w.set_double_tap_emulation(false);
  if (!w.has_services()) return;  // engine tests without a game
  GameServices& games = w.services().game_services();
  // The boot does not wait for the answer; a refused sign-in changes nothing here.
  if (!games.signed_in()) games.sign_in();
  LoadReport report;
  const bool cleared_first_stage = boot_load(game_state(w), save_files(w), &report);
  report_load_trouble(w, report);
  if (cleared_first_stage) w.next_screen();
}

void Global1::on_game_start() {
  if (world().has_services()) world().services().adverts().init_interstitial("");
}

}  // namespace vm
