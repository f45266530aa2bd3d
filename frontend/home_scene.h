// The home screen's scene: Kobbin, Quessa and Pelloc at the nexus in the land of the chapter
// the player has reached, filling the band between the hero's panel and the menu (x 15 to
// 705, y 300 to 700). The panels of the allies and the tower, the welcome text and the hints
// are drawn over it in their own places; it moves none of them. One picture, "home_scene",
// one frame per land (painted the first time that land is shown), the band's size.
#pragma once

namespace vm {

class Draw;
class PictureBook;
struct GameState;

inline constexpr const char* kHomeScenePicture = "home_scene";
inline constexpr double kHomeSceneTop = 300, kHomeSceneBottom = 700;

void add_home_scene_picture(PictureBook& book);

// The scene's frame for the player's progress: the land of the chapter in progress (the
// first chapter with a stage to clear), the dawn once the final stage is won.
int home_scene_frame(const GameState& gs);

void draw_home_scene(Draw& d, const GameState& gs);

}  // namespace vm
