// The fixture screens that play a stage with a save folder's state.
#include "battle/battle_fixture_screens.h"

#include <string>

#include "game/screens.h"
#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {

namespace {

// On its first update it loads the save folder, sets the stage and opens its battle.
class SavedStageEntry final : public Kind<SavedStageEntry> {
 public:
  static constexpr std::string_view kName = "SavedStageEntry";
  int stage = 1;
  void on_update() override {
    GameState& gs = game_state(*this);
    guarded_load0(gs, save_files(world()));
    gs.stage_name = stage;
    gs.dragon_stage = 0;
    world().open_screen(battle_screen_of_stage(stage));
  }
};

}  // namespace

void add_battle_fixture_screens(World& world) {
  for (int stage : kSavedStages) {
    ScreenDef entry;
    entry.name = "SavedStage" + std::to_string(stage) + "Screen";
    entry.layout = [stage](Placements& p) {
      p.add<SavedStageEntry>(0, 0, [stage](SavedStageEntry& e) { e.stage = stage; });
    };
    world.add_screen(std::move(entry));
  }
}

}  // namespace vm
