// The chapters' battle screens Stage1Screen .. Stage36Screen: each holds its chapter's
// controller and then the battle entities, in the fixed order of docs/battle_screens.md.
#pragma once

#include "platform/world.h"

namespace vm::waves {

// The battle screen of chapter c (1 to 36).
ScreenDef stage_screen(int chapter);

// Places chapter c's controller kind (Stage1 .. Stage36) at (x, y); nothing for another c.
void place_stage_controller(Placements& p, int chapter, double x = 0, double y = 0);

}  // namespace vm::waves
