// How a battle screen comes back when the quit dialog closes over it (its No, or its Yes on
// iOS). The dialog resumes every suspended entity first; this then puts the battle's layers
// back as the player left them:
// - over the pause panel, the panel closes and the battle runs on, as the panel's close
//   button leaves it (only that button brings the banner back);
// - over the stage result, everything that was suspended when the dialog opened (the battle
//   the result froze) is suspended again, so the result stands exactly as it was, with its
//   buttons, its shop button and its timers, and the finished battle stays frozen behind it;
// - with neither open, nothing more: the battle simply runs on.
// It acts the same on the chapter battle screens and on the dragon hunt's screen, and does
// nothing on a screen that holds neither a pause panel nor a stage result.
#pragma once

#include <vector>

#include "platform/entity.h"

namespace vm {

class World;

// `suspended_before`: the entities that were already suspended when the dialog opened.
void return_from_quit_dialog(World& w, const std::vector<Handle>& suspended_before);

}  // namespace vm
