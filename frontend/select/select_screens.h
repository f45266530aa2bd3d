// The eight stage-select screens: each places the back-key entity, its page's builder, the
// rank bar, the home and shop buttons and the page arrows (Pre on every page, the first
// page's leading back to the home screen; Next on pages 1 to 7), over its land's backdrop
// with the page's title in the top bar.
#pragma once

#include "platform/world.h"

namespace vm {

// Page 1 to 8.
ScreenDef stage_select_screen(int page);

}  // namespace vm
