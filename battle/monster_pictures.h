// The battlefield's monster pictures: every monster kind's four poses, the dragons, the
// shots, the floating figures' icons, the shared shadow and the touch-area square that the
// body line is made of. Outline boxes and origins are game balance; docs/pictures.md lists
// them and the tests hold them.
#pragma once

namespace vm {

class PictureBook;

void add_monster_pictures(PictureBook& book);

}  // namespace vm
