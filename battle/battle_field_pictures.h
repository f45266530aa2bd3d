// The battle fields' pictures, 720 x 1280 each, painted once and drawn as the battle screens'
// background.
#pragma once

namespace vm {

class PictureBook;

// The field picture of chapter 1 to 36, or of the dragon hunt for 0.
const char* battle_field_picture(int chapter);

void add_battle_field_pictures(PictureBook& book);

}  // namespace vm
