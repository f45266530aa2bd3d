// What every battle screen holds besides its controller: the hero, his weapon, the battle
// controls and the body line, the battle display and the back-key entity, placed in one
// fixed order (docs/battle_screens.md), and the field painted under them. The chapter
// screens (Stage1Screen .. Stage36Screen) and the hunt's DragonScreen place their controller
// first and then call place_battle_entities.
#pragma once

#include <functional>

namespace vm {

class Draw;
class Placements;

void place_battle_entities(Placements& p);

// The screen background: the field of chapter 1 to 36, or 0 for the dragon hunt.
std::function<void(Draw&)> battle_field(int chapter);

}  // namespace vm
