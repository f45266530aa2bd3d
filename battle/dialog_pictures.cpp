// The question dialogs' pictures (see dialog_pictures.h).
#include "battle/dialog_pictures.h"

#include <array>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

constexpr Color kBoxFill = {24, 44, 48, 255};
constexpr Color kRim = {214, 178, 96, 255};

// Layers go from back to front: the shadow sits lower than the panel so its edge shows beneath,
// and the two rim lines come last or the panel would cover them.
void paint_box(Draw& d, double w, double h) {
  d.round_rect({6, 10, w - 2, h - 2}, 22, kBlack, 0.35);  // a drop shadow
  paint::panel(d, {2, 2, w - 6, h - 8}, kBoxFill);
  d.round_rect({10, 10, w - 14, h - 16}, 16, kRim, 0.8, true);
  d.round_rect({12, 12, w - 16, h - 18}, 14, paint::shade(kRim, 0.6), 0.6, true);
}

// Half the width as origin centres the box sideways on its position, while the caller picks how
// much of it lies above.
PictureDef box(const char* name, int w, int h, double origin_y) {
  PictureDef p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.origin_x = w / 2.0;
  p.origin_y = origin_y;
  p.box = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  // The sizes are captured by value because the painter outlives this call.
  p.paint = [w, h](Draw& d, int) { paint_box(d, w, h); };
  return p;
}

}  // namespace

void add_dialog_pictures(PictureBook& book) {
  // An origin of 210 is half of 420, so this box is centred vertically as well.
  book.add(box(kDialogBoxCentredPicture, 520, 420, 210));
  // Placed at (360, 640), it reaches 200 up and 140 down: room above the buttons at y 690
  // for a question of four lines centred at y 565.
  book.add(box(kDialogBoxLowerPicture, 520, 340, 200));
  PictureDef buttons;
  buttons.name = kDialogButtonsPicture;
  buttons.frames = 6;
  buttons.width = 120;
  buttons.height = 70;
  buttons.origin_x = 60;
  buttons.origin_y = 35;
  buttons.box = {0, 0, 120, 70};
  buttons.paint = [](Draw& d, int f) {
    struct Look {
      Color colour;
      const char* label;
    };
    static constexpr std::array<Look, 3> kLooks{{
        {{56, 150, 80, 255}, "Yes"},
        {{180, 60, 56, 255}, "No"},
        {{52, 110, 190, 255}, "OK"},
    }};
    // Frames come in pairs: f / 2 picks the look and an odd f the pressed plate. Frame 3 gives 3 /
    // 2 = 1, "No", pressed. A new look needs two more in the frame count above.
    const Look& look = kLooks[static_cast<std::size_t>(f / 2) % kLooks.size()];
    paint::button_plate(d, {3, 3, 117, 67}, look.colour, f % 2 == 1, look.label);
  };
  book.add(std::move(buttons));
}

}  // namespace vm
