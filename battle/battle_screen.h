// The entities every battle screen (the campaign's Stage1Screen to Stage36Screen and the
// hunt's DragonScreen) places for the hero's side, in their fixed order; the other
// subsystems add theirs around it. The order and its reasons: docs/battle_screens.md.
#pragma once

namespace vm {

class Placements;

void place_battle_entities(Placements& p);

}  // namespace vm
