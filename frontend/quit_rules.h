// Where the back key and the quit dialog meet the kinds of the shop and of the battle: the
// test that holds the back key back while the shop is open, and what closing the dialog
// does on a chapter battle screen besides resuming everything.
#pragma once

#include <string_view>
#include <vector>

#include "platform/entity.h"

namespace vm {

class World;

// What the dialog hands to the battle close.
struct QuitClose {
  // Every entity that was already suspended when the dialog opened (the battle under the
  // pause panel or the stage result), so that a close can put such a layer back as it was.
  std::vector<Handle> suspended_before;
};

// One of Stage1Screen to Stage36Screen (the dragon hunt's screen is none of them).
bool is_chapter_battle_screen(std::string_view screen);

// True while the shop, one of its dialogs or the level-cap dialog is open: the back key does
// nothing then.
bool back_key_held(World& w);

// Runs whenever the dialog closes, after every suspended entity has been resumed and before
// the dialog's own entities go; it acts only where a pause panel or a stage result stands.
void close_over_battle(World& w, const QuitClose& close);

}  // namespace vm
