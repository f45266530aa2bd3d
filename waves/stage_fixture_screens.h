// Fixture screens for developers and the replay runner (`--screen NAME`), after the game's own
// order: PlayStageNScreen sets `stage_name` to N and opens its battle screen, as a stage button
// would (N in kFixtureStages); HuntDragonNScreen puts dragon N (0 Fire to 4 Elder) next in turn
// and opens the hunt.
#pragma once

#include <array>

namespace vm {
class World;
}

namespace vm::waves {

inline constexpr std::array<int, 8> kFixtureStages = {1, 2, 6, 10, 33, 80, 100, 351};

void add_stage_fixture_screens(World& world);

}  // namespace vm::waves
