// Fixture screens for developers and the replay runner (`--screen NAME`), after the game's
// own order: SavedStageNScreen loads the save folder as the boot would, sets `stage_name` to
// N and opens N's battle screen, so a replay plays stage N with the folder's stats, buffs and
// charges (N in kSavedStages).
#pragma once

#include <array>

namespace vm {

class World;

inline constexpr std::array<int, 5> kSavedStages = {1, 3, 10, 300, 351};

void add_battle_fixture_screens(World& world);

}  // namespace vm
