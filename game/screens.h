// The game's screens in their one fixed order (next and previous follow it):
//   LegalScreen, TitleScreen, PrologueScreen, HomeScreen,
//   StageSelect1Screen .. StageSelect8Screen, SelectDragonScreen, DragonScreen,
//   Stage1Screen .. Stage36Screen
// The legal notice comes first, so its game-start handler initialises the interstitial
// advert unit; PrologueScreen (with the boot entity) leads on to HomeScreen.
#pragma once

#include <string>

namespace vm {

class World;

inline constexpr const char* kLegalScreen = "LegalScreen";
inline constexpr const char* kTitleScreen = "TitleScreen";
inline constexpr const char* kPrologueScreen = "PrologueScreen";
inline constexpr const char* kHomeScreen = "HomeScreen";
inline constexpr const char* kSelectDragonScreen = "SelectDragonScreen";
inline constexpr const char* kDragonScreen = "DragonScreen";

std::string stage_select_screen_name(int page);  // 1..8 -> "StageSelect1Screen" ...
std::string stage_screen_name(int chapter);      // 1..36 -> "Stage1Screen" ...
// The battle screen of a stage: chapter ceil(stage / 10), stage 351 on Stage36Screen.
std::string battle_screen_of_stage(int stage);

// Registers every screen in the order above.
void add_game_screens(World& world);

}  // namespace vm
