// The front end's pictures outside the story: the home screen's buttons, portraits, skin
// pictures, rank emblems and the currency icon (frame 0 gold, 1 Zek). Frame numbers are the
// ones the home screen, the rank bar and the help panel use. The social dialog wears the
// quit dialog's board, buttons and bubble, so the game's question boxes look alike.
#pragma once

namespace vm {

class PictureBook;

void add_front_pictures(PictureBook& book);

}  // namespace vm
