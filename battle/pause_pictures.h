// The pause panel's pictures: the board, the close button, the strip of the sound and music
// switches and the backup and restore buttons and the quit button. The outline boxes are the
// buttons' touch areas.
#pragma once

namespace vm {

class PictureBook;

inline constexpr const char* kPauseBoardPicture = "pause_board";        // 460 x 500
inline constexpr const char* kPauseClosePicture = "pause_close";        // 0 normal, 1 pressed
// 0 sound off, 1 sound on, 2 music off, 3 music on, 4 backup, 5 restore.
inline constexpr const char* kPauseSwitchesPicture = "pause_switches";
inline constexpr const char* kQuitButtonPicture = "quit_button";        // 0 normal, 1 pressed

void add_pause_pictures(PictureBook& book);

}  // namespace vm
