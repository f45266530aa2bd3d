// Drawing depths of the game's kinds, in one place so the layers stay consistent: larger
// depths draw further back, equal depths in creation order. Every kind takes one of these
// (its kDepth) or a value between two of them with a comment saying why.
#pragma once

namespace vm::depth {

inline constexpr int kField = 1000;        // field decorations drawn as entities
inline constexpr int kGround = 600;        // traps, spores, slowing field, portal
inline constexpr int kBodyLine = 550;      // the hero's line and touch areas (mostly hidden)
inline constexpr int kMonster = 400;       // monsters (dragons too)
inline constexpr int kHero = 300;          // the hero, allies, tower
inline constexpr int kShot = 200;          // every shot and blast
inline constexpr int kFigure = 100;        // floating numbers, level-up mark
inline constexpr int kDisplay = 0;         // gauges, counters, battle buttons, menu buttons
inline constexpr int kBanner = -100;       // the stage's opening banner, tutorial lines
inline constexpr int kPanel = -500;        // pause panel, stage result, shop, story page
inline constexpr int kPanelControl = -550; // buttons on a panel
inline constexpr int kDialog = -1000;      // question dialog backdrops
inline constexpr int kDialogButton = -1050;
inline constexpr int kPopup = -1100;       // the message popup, over everything

}  // namespace vm::depth
