// The dragon hunt's screens.
#include "waves/dragon/dragon_screens.h"

#include "battle/battle_screen.h"
#include "frontend/backspace.h"
#include "frontend/home.h"
#include "shop/point_menu.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "waves/dragon/dragon_load.h"
#include "waves/dragon/stage_dragon.h"

namespace vm::waves {

// The entry button is missing from this layout because DragonLoad creates it in its own creation
// handler; placing it here too would give two.
ScreenDef select_dragon_screen() {
  ScreenDef s;
  s.name = kSelectDragonScreen;
  s.layout = [](Placements& p) {
    p.add<DragonLoad>(0, 0);
    p.add<Home>(90, 1180);  // the way back to the home screen (its kind 0)
    p.add<PointMenu>(630, 1180);
    p.add<Backspace>(0, 0);
  };
  s.background = [](Draw& d) {
    d.gradient_rect({0, 0, 720, 1280}, {16, 27, 28, 255}, {8, 14, 15, 255});
    d.glyph("🐉", 360, 1000, 260, 0, kWhite, 0.12);
  };
  return s;
}

ScreenDef dragon_screen() {
  ScreenDef s;
  s.name = kDragonScreen;
  s.layout = [](Placements& p) {
    // The controller is listed ahead of the battle entities, and it creates the start banner, the
    // bar and the dragon itself, so none of them is placed here.
    p.add<StageDragon>(0, 0);
    place_battle_entities(p);
  };
  s.background = battle_field(0);
  return s;
}

}  // namespace vm::waves
