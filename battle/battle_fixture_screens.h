// Whole battles, as the battle screens will hold them once the hero side places its kinds
// there: after the controller, the hero and his controls, the battle display and the
// back-key entity. For tests (full_chapter_screen and full_hunt_screen stand in for the
// game's own screens of the same names) and for developers and the replay runner
// (`--screen FullStageNScreen` sets `stage_name` to N, loads the save folder as a boot would
// and opens FullBattleScreen, which holds the controller of N's chapter over N's field).
#pragma once

#include <array>

#include "platform/world.h"

namespace vm {

inline constexpr const char* kFullBattleScreen = "FullBattleScreen";
inline constexpr std::array<int, 4> kFullBattleStages = {1, 3, 10, 351};

// The hero's kinds, the battle display and the back-key entity, in the battle's order.
void place_full_battle(Placements& p);

// Stage`chapter`Screen with its controller and a whole battle; DragonScreen likewise.
ScreenDef full_chapter_screen(int chapter);
ScreenDef full_hunt_screen();

void add_battle_fixture_screens(World& world);

}  // namespace vm
