// The demo screen: a few pictures of the book walking and bobbing, text in Korean and
// English, and the three effects. It shows the engine without the game and serves the
// engine's own tests and the replay runner's checks.
#pragma once

#include <string_view>

namespace vm {

class World;
class PictureBook;

inline constexpr std::string_view kDemoScreen = "DemoScreen";

void add_demo_pictures(PictureBook& book);
// Registers the demo screen (and its pictures in the game's book).
void add_demo_screen(World& world);

}  // namespace vm
