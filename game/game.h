// The game as the application sees it: the books, the screens in their order, the first
// screen, and the state dump.
#pragma once

#include "platform/app.h"

namespace vm {

// Fills the game's picture and sound books (once).
void register_books();
GameHooks game_hooks();

}  // namespace vm
