// The pause panel's pictures (see pause_pictures.h).
#include "battle/pause_pictures.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

constexpr Color kBoardFill = {20, 35, 38, 255};
constexpr Color kRim = {214, 178, 96, 255};

// Frame 0 in a campaign stage; frame 1 in a hunt, where the lowest row has no next-stage
// button and its well holds the menu and retry buttons alone.
void paint_board(Draw& d, int frame) {
  d.round_rect({8, 12, 458, 498}, 24, kBlack, 0.35);
  paint::panel(d, {2, 2, 452, 490}, kBoardFill);
  d.round_rect({10, 10, 444, 482}, 18, kRim, 0.85, true);
  d.round_rect({24, 70, 430, 72}, 1, kRim, 0.5);
  paint::label(d, 40, 42, "PAUSE", FontRole::Headline, {255, 236, 170, 255}, HAlign::Left);
  // Wells under the three rows of controls.
  d.round_rect({40, 76, 416, 164}, 16, kBlack, 0.25);
  d.round_rect({40, 186, 416, 274}, 16, kBlack, 0.25);
  if (frame == 1) d.round_rect({60, 300, 290, 390}, 16, kBlack, 0.25);
  else d.round_rect({40, 300, 416, 390}, 16, kBlack, 0.25);
}

void paint_switch(Draw& d, int f) {
  struct Look {
    Color colour;
    std::string_view icon;
    std::string_view caption;
    bool off;
  };
  static constexpr std::array<Look, 6> kLooks{{
      {{90, 96, 100, 255}, "🔇", "Sound off", true},
      {{56, 150, 110, 255}, "🔊", "Sound on", false},
      {{90, 96, 100, 255}, "🎵", "Music off", true},
      {{70, 120, 190, 255}, "🎵", "Music on", false},
      {{200, 150, 60, 255}, "💾", "Backup", false},
      {{150, 90, 190, 255}, "📂", "Restore", false},
  }};
  const Look& look = kLooks[static_cast<std::size_t>(f) % kLooks.size()];
  paint::captioned_button(d, {3, 3, 87, 87}, look.colour, false, look.icon, look.caption);
  if (look.off) d.line(28, 54, 62, 16, {220, 50, 50, 255}, 5, 0.9);  // struck through the icon
}

}  // namespace

void add_pause_pictures(PictureBook& book) {
  book.add(centred_picture(kPauseBoardPicture, 2, 460, 500, paint_board));
  book.add(centred_picture(kPauseClosePicture, 2, 64, 64, [](Draw& d, int f) {
    paint::button_plate(d, {3, 3, 61, 61}, {180, 60, 56, 255}, f == 1, {}, "✖️");
  }));
  book.add(centred_picture(kPauseSwitchesPicture, 6, 90, 90, paint_switch));
  book.add(centred_picture(kQuitButtonPicture, 2, 190, 84, [](Draw& d, int f) {
    paint::button_plate(d, {3, 3, 187, 81}, {150, 60, 60, 255}, f == 1, "Quit", "🚪");
  }));
}

}  // namespace vm
