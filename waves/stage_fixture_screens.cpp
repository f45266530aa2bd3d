// The fixture screens that lead into a stage or a hunt.
#include "waves/stage_fixture_screens.h"

#include <string>

#include "game/screens.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm::waves {
namespace {

// On its first update it sets the state and opens the battle.
class FixtureEntry final : public Kind<FixtureEntry> {
 public:
  static constexpr std::string_view kName = "FixtureEntry";
  int stage = 0;    // a stage to play, or
  int dragon = -1;  // the dragon to hunt
  void on_update() override {
    GameState& gs = game_state(*this);
    if (dragon >= 0) {
      gs.dragon_count = dragon;
      world().open_screen(kDragonScreen);
    } else {
      gs.stage_name = stage;
      world().open_screen(battle_screen_of_stage(stage));
    }
  }
};

ScreenDef entry_screen(const std::string& name, int stage, int dragon) {
  ScreenDef s;
  s.name = name;
  s.layout = [stage, dragon](Placements& p) {
    p.add<FixtureEntry>(0, 0, [stage, dragon](FixtureEntry& e) {
      e.stage = stage;
      e.dragon = dragon;
    });
  };
  return s;
}

}  // namespace

void add_stage_fixture_screens(World& world) {
  for (int stage : kFixtureStages)
    world.add_screen(entry_screen("PlayStage" + std::to_string(stage) + "Screen", stage, -1));
  for (int dragon = 0; dragon < 5; ++dragon)
    world.add_screen(entry_screen("HuntDragon" + std::to_string(dragon) + "Screen", 0, dragon));
}

}  // namespace vm::waves
