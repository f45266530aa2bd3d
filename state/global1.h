// Global1: the boot entity. It stands on PrologueScreen, so every opening of that screen (the
// start of a run, and the reopening after a backup restore request) boots the game state:
// initial values, then the main save files, or the backup ones when the restore flag is set.
// A player who has cleared stage 1 is sent on to the next screen at once.
#pragma once

#include "platform/entity.h"

namespace vm {

class Global1 final : public Kind<Global1> {
 public:
  static constexpr std::string_view kName = "Global1";

  void on_create() override;
  // Only when the prologue is the first screen of a run: the interstitial service is set up
  // without a unit (the legal notice, normally first, sets it up with the real one).
  void on_game_start() override;
  void on_draw(Draw&) override {}
};

}  // namespace vm
