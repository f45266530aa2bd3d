// The start screens: the legal notice, the title and the prologue (with the boot entity).
#pragma once

#include "platform/world.h"

namespace vm {

ScreenDef legal_screen();
ScreenDef title_screen();
ScreenDef prologue_screen();

}  // namespace vm
