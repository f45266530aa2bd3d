#include "game/game.h"

#include "game/sound_catalogue.h"
#include "platform/demo_screen.h"
#include "platform/demo_sounds.h"
#include "platform/sound_book.h"
#include "platform/world.h"

namespace vm {

void register_books() {
  static bool done = false;
  if (done) return;
  done = true;
  add_demo_sounds(SoundBook::game());
  add_game_sounds(SoundBook::game());
}

GameHooks game_hooks() {
  GameHooks h;
  h.install = [](World& world) {
    register_books();
    add_demo_screen(world);
    world.open_screen(kDemoScreen);
  };
  h.dump_state = [](World&) { return std::string(); };
  return h;
}

}  // namespace vm
