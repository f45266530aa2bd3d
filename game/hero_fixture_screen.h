// HeroFixtureScreen: a battle for developers and the screenshot replays (--screen NAME),
// after the game's own screen order. It stands the hero side of a battle screen (body line,
// hero with both allies and the tower, attack and trap controls) under the battle display
// with its four skill buttons on a plain field, and spawns
// monsters from a scripted list, so a replay can show the hero killing monsters with the
// attack button, taps and traps, gold and experience rising, a level-up, and each ally, the
// tower and each skill in action. tests/battle/hero_fixture_replay.txt is such a replay.
#pragma once

#include <string_view>

namespace vm {

class World;

inline constexpr std::string_view kHeroFixtureScreen = "HeroFixtureScreen";
// Every picture of the hero's side on one page, large, for looking at.
inline constexpr std::string_view kHeroGalleryScreen = "HeroGalleryScreen";

// One scripted spawn: on the screen's frame `frame`, a monster of kind `kind` at (x, 150)
// walking down at its own speed.
struct FixtureSpawn {
  int frame;
  int kind;
  double x;
};

void add_hero_fixture_screen(World& world);

}  // namespace vm
