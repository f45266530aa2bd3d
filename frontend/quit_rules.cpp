// The back key's hold and the quit dialog's battle close. Both name kinds that the shop and
// the battle own; the battle's are added here as they arrive (see the note on the close).
#include "frontend/quit_rules.h"

#include "battle/quit_dialog_return.h"
#include "game/screens.h"
#include "platform/world.h"
#include "shop/shop_cover.h"

namespace vm {

bool is_chapter_battle_screen(std::string_view screen) {
  for (int chapter = 1; chapter <= 36; ++chapter)
    if (screen == stage_screen_name(chapter)) return true;
  return false;
}

bool back_key_held(World& w) {
  // Held while a member of Shop1 (the shop is open; each shop dialog suspends it, and then
  // its own Yes or OK stands for the shop), YesPos, YesSpell, YesZek, YesMate, Yes,
  // YesQuessa, YesPelloc, ResetYes, MateOk or FireYes (the level-cap dialog) exists.
  return shop_holds_back_key(w);
}

void close_over_battle(World& w, const QuitClose& close) {
  // The battle puts its layers back: the pause panel closes, a stage result stands as it
  // was with the finished battle frozen behind it; elsewhere nothing more happens.
  return_from_quit_dialog(w, close.suspended_before);
}

}  // namespace vm
