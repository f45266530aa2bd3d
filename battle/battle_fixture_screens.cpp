// The whole-battle fixture screens.
#include "battle/battle_fixture_screens.h"

#include <string>

#include "battle/battle_screen.h"
#include "battle/bullet_sys.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "battle/ui.h"
#include "frontend/backspace.h"
#include "game/screens.h"
#include "state/game_access.h"
#include "waves/battle_screens.h"
#include "waves/dragon/stage_dragon.h"

namespace vm {

namespace {

int chapter_of(World& w) {
  const double s = game_state(w).stage_name;
  if (s >= 351) return 36;
  if (!(s >= 1)) return 1;
  return (static_cast<int>(s) + 9) / 10;
}

// On its first update it loads the save folder, sets the stage and opens the battle.
class FullBattleEntry final : public Kind<FullBattleEntry> {
 public:
  static constexpr std::string_view kName = "FullBattleEntry";
  int stage = 1;
  void on_update() override {
    GameState& gs = game_state(*this);
    load0(gs, save_files(world()));
    gs.stage_name = stage;
    gs.dragon_stage = 0;
    world().open_screen(kFullBattleScreen);
  }
};

}  // namespace

void place_full_battle(Placements& p) {
  p.add<Kobbin>(Kobbin::kX, Kobbin::kY);
  p.add<Gun>(Gun::kX, Gun::kY);
  p.add<BulletSys>(BulletSys::kX, BulletSys::kY);
  p.add<SkiconR>(SkiconR::kX, SkiconR::kY);
  p.add<Hpbody>(0, Hpbody::kTop);
  p.add<Ui>(0, 0);
  p.add<Backspace>(0, 0);
}

ScreenDef full_chapter_screen(int chapter) {
  ScreenDef s;
  s.name = stage_screen_name(chapter);
  s.layout = [chapter](Placements& p) {
    waves::place_stage_controller(p, chapter);
    place_full_battle(p);
  };
  s.background = battle_field(chapter);
  return s;
}

ScreenDef full_hunt_screen() {
  ScreenDef s;
  s.name = kDragonScreen;
  s.layout = [](Placements& p) {
    p.add<waves::StageDragon>(0, 0);
    place_full_battle(p);
  };
  s.background = battle_field(0);
  return s;
}

void add_battle_fixture_screens(World& world) {
  ScreenDef battle;
  battle.name = kFullBattleScreen;
  World* w = &world;
  battle.layout = [w](Placements& p) {
    waves::place_stage_controller(p, chapter_of(*w));
    place_full_battle(p);
  };
  battle.background = [w](Draw& d) { battle_field(chapter_of(*w))(d); };
  world.add_screen(std::move(battle));
  for (int stage : kFullBattleStages) {
    ScreenDef entry;
    entry.name = "FullStage" + std::to_string(stage) + "Screen";
    entry.layout = [stage](Placements& p) {
      p.add<FullBattleEntry>(0, 0, [stage](FullBattleEntry& e) { e.stage = stage; });
    };
    world.add_screen(std::move(entry));
  }
}

}  // namespace vm
