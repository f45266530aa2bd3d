/*
 * Opens the quit dialog at its fixed place once back_key_held lets the key through.
 */
#include "frontend/backspace.h"

#include "frontend/quit_dialog.h"
#include "frontend/quit_rules.h"
#include "platform/world.h"

namespace vm {

void Backspace::on_back_key() {
  if (back_key_held(world())) return;
  world().create<Gameend>(kQuitDialogX, kQuitDialogY);
}

}  // namespace vm
