// The home screen: the builder, the rank bar, the two social buttons, the shop button and
// the back-key entity.
#pragma once

#include "platform/world.h"

namespace vm {

ScreenDef home_screen();

}  // namespace vm
