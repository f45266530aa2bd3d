// The home screen: the builder, the rank bar and the two social buttons. The shop button and
// the back-key entity join it from their own subsystems.
#pragma once

#include "platform/world.h"

namespace vm {

ScreenDef home_screen();

}  // namespace vm
