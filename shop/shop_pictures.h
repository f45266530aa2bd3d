// The shop's pictures in the game's picture book (shop_pictures.cpp says what each shows,
// its frames and its outline box).
#pragma once

namespace vm {

class PictureBook;

void add_shop_pictures(PictureBook& book);

}  // namespace vm
