// The painting pieces the front end's pictures share: the Nexus's and the tower's glyphs,
// outlined figures, the lands of the road from Vellmarch to the rift, and the chapters'
// monsters in the look the chapter covers and the quit dialog give them, so that the title,
// the story pages and the rest of the front end tell one story. The heroes' looks are the
// characters' table (game/character_looks.h).
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vm {

class Draw;

namespace front_art {

inline constexpr std::string_view kNexus = "💎";
inline constexpr std::string_view kTower = "🏰";

// The lands the road runs through, in the order the story walks it.
enum class Land { Meadow, Woods, Dunes, Peaks, Deeps, Marsh, Ash, Rift, Night, Dawn };
// The land of chapter c (1 to 35): five chapters per select page.
Land land_of_chapter(int chapter);

// An emoji standing with its feet at (cx, feet_y), `height` pixels tall, with a dark outline.
void figure(Draw& d, std::string_view glyph, double cx, double feet_y, double height, bool mirror = false,
            double angle = 0, double alpha = 1);
// The Nexus crystal with its glow, centred at (cx, cy).
void nexus(Draw& d, double cx, double cy, double size, double glow = 1);
// A land seen along the road, filling `area`: sky, ground, the road towards the horizon and
// scattered decorations (`seed` places them).
void land(Draw& d, Land which, const Rect& area, int seed);
// The monster that chapter c brings in (36: the final boss), feet at (cx, feet_y).
void chapter_monster(Draw& d, int chapter, double cx, double feet_y, double height);

}  // namespace front_art
}  // namespace vm
