// A screen that is not built yet: it says so, names itself and offers the way on (a tap
// opens the next screen of the order, the back key the previous one).
#pragma once

#include "platform/world.h"

namespace vm {

ScreenDef placeholder_screen(const std::string& name);

}  // namespace vm
