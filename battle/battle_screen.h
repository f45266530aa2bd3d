// What every battle screen holds besides its controller: the hero, his weapon, the battle
// controls and the body line, then the back-key entity, placed in one fixed order
// (docs/battle_screens.md). The chapter screens (Stage1Screen .. Stage36Screen) and the
// hunt's DragonScreen place their controller first and then call place_battle_entities.
#pragma once

namespace vm {

class Placements;

void place_battle_entities(Placements& p);

}  // namespace vm
