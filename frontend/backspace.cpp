// The back key.
#include "frontend/backspace.h"

#include "frontend/quit_dialog.h"
#include "platform/world.h"

namespace vm {

namespace {

// The shop is open exactly while a Shop1 exists, live or suspended by one of the shop's
// dialogs; the level-cap dialog of the last select page is open while its Yes is live.
bool back_key_held(const World& w) {
  if (const KindInfo* shop = find_kind("Shop1"); shop && !w.members(*shop).empty()) return true;
  if (const KindInfo* cap = find_kind("FireYes"); cap && w.first(*cap)) return true;
  return false;
}

}  // namespace

void Backspace::on_back_key() {
  if (back_key_held(world())) return;
  world().create<Gameend>(kQuitDialogX, kQuitDialogY);
}

}  // namespace vm
