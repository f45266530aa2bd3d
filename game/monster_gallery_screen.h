// Fixture screens for looking at the monsters, for developers and the screenshot replays
// (--screen NAME); they come after the game's own screen order.
//   MonsterGalleryScreen: every monster kind in its walk, attack and hurt poses with health
//     bars and shadows, a page at a time (a tap turns the page): campaign kinds on pages 1
//     to 4, the final boss with its portrait on page 5, the dragons on page 6.
//   MonsterShotsScreen: the ranged kinds and two dragons shooting at a stand-in hero, and hits
//     of every damage source with their figures, bursts, smoke and the coin burst of kills.
#pragma once

#include <string_view>

namespace vm {

class World;
class PictureBook;

inline constexpr std::string_view kMonsterGalleryScreen = "MonsterGalleryScreen";
inline constexpr std::string_view kMonsterShotsScreen = "MonsterShotsScreen";

void add_monster_gallery_screens(World& world);

}  // namespace vm
