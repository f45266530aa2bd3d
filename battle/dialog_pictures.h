// The question dialogs' pictures: the box of the centred form (also the single-OK box), the
// box of the lower form, and the one button strip every dialog shares (Yes 0 and 1, No 2 and
// 3, OK 4 and 5). The strip's outline box is the buttons' touch area.
#pragma once

namespace vm {

class PictureBook;

inline constexpr const char* kDialogBoxCentredPicture = "dialog_box_centred";  // 520 x 420
inline constexpr const char* kDialogBoxLowerPicture = "dialog_box_lower";      // 520 x 340
inline constexpr const char* kDialogButtonsPicture = "dialog_buttons";         // 120 x 70

void add_dialog_pictures(PictureBook& book);

}  // namespace vm
