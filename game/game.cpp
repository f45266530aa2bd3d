#include "game/game.h"

#include "battle/battle_field_pictures.h"
#include "battle/battle_fixture_screens.h"
#include "battle/dialog_pictures.h"
#include "battle/display_pictures.h"
#include "battle/hero_pictures.h"
#include "battle/monster_pictures.h"
#include "battle/pause_pictures.h"
#include "battle/result_pictures.h"
#include "frontend/front_pictures.h"
#include "frontend/quit_pictures.h"
#include "frontend/select/progress_fixture_screen.h"
#include "frontend/select/select_pictures.h"
#include "frontend/story_fixture_screen.h"
#include "frontend/story_pictures.h"
#include "game/hero_fixture_screen.h"
#include "game/monster_gallery_screen.h"
#include "game/screens.h"
#include "game/service_descriptions.h"
#include "game/sound_catalogue.h"
#include "game/zek_icon.h"
#include "platform/demo_screen.h"
#include "platform/demo_sounds.h"
#include "platform/picture_book.h"
#include "platform/sound_book.h"
#include "platform/world.h"
#include "shop/shop_fixture_screens.h"
#include "shop/shop_pictures.h"
#include "state/game_access.h"
#include "state/game_state.h"
#include "state/boot.h"
#include "state/save_files.h"
#include "state/save_notices.h"
#include "waves/stage_fixture_screens.h"
#include "waves/stage_pictures.h"

namespace vm {

// Each subsystem adds its own entries to the books; the list is here so the books are
// filled once, before the first screen opens.
void register_books() {
  static bool done = false;
  if (done) return;
  done = true;
  add_demo_sounds(SoundBook::game());
  add_game_sounds(SoundBook::game());
  add_monster_pictures(PictureBook::game());
  add_hero_pictures(PictureBook::game());
  add_ally_pictures(PictureBook::game());
  add_skill_pictures(PictureBook::game());
  add_battle_field_pictures(PictureBook::game());
  add_result_pictures(PictureBook::game());
  add_display_pictures(PictureBook::game());
  add_dialog_pictures(PictureBook::game());
  add_pause_pictures(PictureBook::game());
  waves::add_stage_pictures(PictureBook::game());
  add_front_pictures(PictureBook::game());
  add_story_pictures(PictureBook::game());
  add_select_pictures(PictureBook::game());
  add_quit_pictures(PictureBook::game());
  add_shop_pictures(PictureBook::game());
  add_zek_picture(PictureBook::game());
}

GameHooks game_hooks() {
  GameHooks h;
  h.install = [](World& world, const std::string& first) {
    register_books();
    if (world.has_services()) describe_game_services(world.services());
    global1(game_state(world));
    // A screen opened directly skips the boot entity; load the save folder over the boot
    // values as the boot would, so that the first save such a screen makes writes the
    // player's own state back and never the bare boot values.
    if (!first.empty()) {
      LoadReport report;
      guarded_load0(game_state(world), save_files(world), &report);
      report_load_trouble(world, report);
    }
    add_game_screens(world);
    // Fixture screens for developers and tests, after the game's own order.
    add_demo_screen(world);
    add_story_fixture_screen(world);
    add_progress_fixture_screen(world);
    add_monster_gallery_screens(world);
    add_shop_fixture_screens(world);
    add_hero_fixture_screen(world);
    waves::add_stage_fixture_screens(world);
    add_battle_fixture_screens(world);
    world.open_screen(first.empty() ? std::string(kLegalScreen) : first);
  };
  h.dump_state = [](World& world) { return dump(game_state(world)); };
  h.on_quit = [](World& world) { save_on_quit(world); };
  return h;
}

}  // namespace vm
