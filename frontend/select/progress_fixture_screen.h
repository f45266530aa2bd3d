// A fixture screen for developers and replays: it loads the save folder as the boot does and
// opens the select page of the player's progress, so any saved progress can be looked at
// without the start screens.
#pragma once

#include <string_view>

namespace vm {

class World;

inline constexpr std::string_view kProgressFixtureScreen = "ProgressFixtureScreen";

void add_progress_fixture_screen(World& world);

}  // namespace vm
