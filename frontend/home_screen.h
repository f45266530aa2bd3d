// The home screen: the builder, the rank bar, the two social buttons and the back-key
// entity. The shop button joins it from the shop.
#pragma once

#include "platform/world.h"

namespace vm {

ScreenDef home_screen();

}  // namespace vm
