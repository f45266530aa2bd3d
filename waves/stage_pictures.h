// The picture-book entries of the stage controllers and the dragon hunt.
#pragma once

namespace vm {
class PictureBook;
}

namespace vm::waves {

void add_stage_pictures(PictureBook& book);

}  // namespace vm::waves
