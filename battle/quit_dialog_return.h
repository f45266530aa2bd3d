// How a battle screen comes back when the quit dialog closes over it (its No, or its Yes on
// iOS). The dialog resumes every suspended entity first; this then puts the battle's layers
// back:
// - over the pause panel on a chapter's battle screen, the panel closes and the battle runs
//   on, as the panel's close button leaves it (only that button brings the banner back); on
//   the dragon hunt's screen the panel stays open with live controls while the hunt runs
//   again beneath it, until the panel's own buttons close it;
// - over the stage result, on either screen, everything that was suspended when the dialog
//   opened (the battle the result froze) is suspended again, so the result stands exactly as
//   it was, with its buttons, its shop button and its timers, and the finished battle stays
//   frozen behind it;
// - with neither open, nothing more: the battle simply runs on.
// It does nothing on a screen that holds neither a pause panel nor a stage result.
#pragma once

#include <vector>

#include "platform/entity.h"

namespace vm {

class World;

// `suspended_before`: the entities that were already suspended when the dialog opened;
// `chapter_screen`: whether the open screen is a chapter's battle screen (the pause panel
// closes only there).
void return_from_quit_dialog(World& w, const std::vector<Handle>& suspended_before, bool chapter_screen);

}  // namespace vm
