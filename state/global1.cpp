#include "state/global1.h"

#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {

void Global1::on_create() {
  World& w = world();
  w.set_double_tap_emulation(false);
  if (!w.has_services()) return;  // engine tests without a game
  GameServices& games = w.services().game_services();
  // The boot does not wait for the answer; a refused sign-in changes nothing here.
  if (!games.signed_in()) games.sign_in();
  if (boot_load(game_state(w), save_files(w))) w.next_screen();
}

void Global1::on_game_start() {
  if (world().has_services()) world().services().adverts().init_interstitial("");
}

}  // namespace vm
