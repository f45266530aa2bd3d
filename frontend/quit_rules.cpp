// The back key's hold and the quit dialog's battle close. Both name kinds that the shop and
// the battle own; each kind is added here as it arrives (see the notes on each function).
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
  // The shop knows which of its kinds stand for an open shop, shop dialog or level-cap
  // dialog. A rewarded advert that is awaited needs no test here: the advert button
  // suspends the back-key entity itself, which then hears no key at all.
  return shop_holds_back_key(w);
}

void close_over_battle(World& w, const QuitClose& close) {
  // The battle puts its layers back: on a chapter's battle screen the pause panel closes; a
  // stage result stands as it was with the finished battle frozen behind it; elsewhere
  // nothing more happens.
  return_from_quit_dialog(w, close.suspended_before, is_chapter_battle_screen(w.screen()));
}

}  // namespace vm
