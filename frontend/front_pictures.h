// The front end's pictures outside the story: the home screen's buttons, portraits, skin
// pictures, rank emblems and currency icons, and the social dialog's box, buttons and
// message box. Frame numbers are the ones the home screen, the rank bar and the dialog use.
#pragma once

namespace vm {

class PictureBook;

void add_front_pictures(PictureBook& book);

}  // namespace vm
