// The quit dialog's pictures: the board behind it, the speech bubble of the monster's line,
// the Yes and No buttons (frames 0 and 1, 2 and 3) and the monsters of the 36 chapters
// (frame = chapter; 36 is the final boss's portrait).
#pragma once

#include <string_view>

namespace vm {

class PictureBook;

namespace quit_pic {
inline constexpr std::string_view kBox = "gameend_box";
inline constexpr std::string_view kBubble = "quit_bubble";
inline constexpr std::string_view kButtons = "quit_buttons";
inline constexpr std::string_view kMonsters = "quit_monsters";
}  // namespace quit_pic

void add_quit_pictures(PictureBook& book);

}  // namespace vm
