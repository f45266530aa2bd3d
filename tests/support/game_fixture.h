// A running game for tests: a temporary save folder, services with null audio and a fixed
// seed, a world, the game state after the boot initialiser, and the game's books. Steps
// frames with drawing off (a NullDraw) unless a Draw is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/game_state.h"
#include "tests/support/temp_dir.h"

namespace vm {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture()
      : services(dir.path(), nullptr, 12345), world(&services) {
    register_books();
    global1(game_state(world));
  }

  GameState& gs() { return game_state(world); }
  NullAudio& audio() { return *services.null_audio(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(&draw);
  }
  void press(double x, double y) { world.push_input({InputEvent::Type::Press, x, y}); }
  void release(double x, double y) { world.push_input({InputEvent::Type::Release, x, y}); }
  // Press on one frame, release on the next.
  void tap(double x, double y) {
    press(x, y);
    step();
    release(x, y);
    step();
  }
  // The back key pressed and released within one frame.
  void back() {
    world.push_input({InputEvent::Type::BackPress});
    world.push_input({InputEvent::Type::Back});
  }

  TempDir dir;
  Services services;
  World world;
  NullDraw draw;
};

}  // namespace vm
