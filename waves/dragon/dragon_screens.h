// The dragon hunt's two screens: SelectDragonScreen (the hunt panel and its entry button) and
// DragonScreen (the hunt controller in the chapter controller's place, then the battle
// entities, as on every battle screen; docs/battle_screens.md).
#pragma once

#include "platform/world.h"

namespace vm::waves {

ScreenDef select_dragon_screen();
ScreenDef dragon_screen();

}  // namespace vm::waves
