// The battle's side of closing the quit dialog.
#include "battle/quit_dialog_return.h"

#include "battle/clear.h"
#include "battle/stop_box.h"
#include "platform/world.h"

namespace vm {

void return_from_quit_dialog(World& w, const std::vector<Handle>& suspended_before, bool chapter_screen) {
  if (!w.members(StopBox::info()).empty()) {
    if (chapter_screen) return_from_pause_panel(w);
    return;
  }
  if (!w.members(Clear::info()).empty()) {
    for (Handle h : suspended_before)
      if (Entity* e = w.peek(h)) w.suspend(*e);
  }
}

}  // namespace vm
