// Painters of the stage result's pictures.
#include "battle/result_pictures.h"

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

void add_result_pictures(PictureBook& book) {
  {
    // The board under the outcome: 600 x 400, centred on its place (360, 560).
    PictureDef p;
    p.name = kResultBoardPicture;
    p.width = 600;
    p.height = 400;
    p.origin_x = 300;
    p.origin_y = 200;
    p.box = {0, 0, 600, 400};
    p.paint = [](Draw& d, int) {
      d.round_rect({6, 10, 600, 400}, 26, {0, 0, 0, 255}, 0.35);  // drop shadow
      paint::panel(d, {0, 0, 594, 392}, {16, 27, 28, 240});
      d.round_rect({14, 14, 580, 120}, 18, {28, 52, 56, 255});
    };
    book.add(std::move(p));
  }
  {
    PictureDef p;
    p.name = kResultWordsPicture;
    p.frames = 2;
    p.width = 520;
    p.height = 150;
    p.origin_x = 260;
    p.origin_y = 75;
    p.box = {0, 0, 520, 150};
    p.paint = [](Draw& d, int frame) {
      const bool won = frame == 0;
      TextStyle st = paint::label_style(FontRole::Title, won ? Color{255, 220, 60, 255} : Color{200, 70, 60, 255});
      st.gradient_to = won ? Color{255, 140, 0, 255} : Color{110, 20, 20, 255};
      st.size = 88;
      d.glyph(won ? "🏆" : "💀", 52, 75, 84);
      d.glyph(won ? "🏆" : "💀", 468, 75, 84);
      d.text(260, 75, won ? "VICTORY" : "DEFEAT", st);
    };
    book.add(std::move(p));
  }
  {
    PictureDef p;
    p.name = kResultButtonsPicture;
    p.frames = 6;
    p.width = 100;
    p.height = 100;
    p.origin_x = 50;
    p.origin_y = 50;
    p.box = {4, 4, 96, 96};
    p.paint = [](Draw& d, int frame) {
      static constexpr const char* kIcons[] = {"🏠", "🔄", "▶️"};
      static constexpr Color kColours[] = {{70, 130, 180, 255}, {210, 140, 40, 255}, {60, 170, 90, 255}};
      int which = frame % 3;
      paint::button_plate(d, {4, 4, 96, 96}, kColours[which], frame >= 3, {}, kIcons[which]);
    };
    book.add(std::move(p));
  }
  {
    PictureDef p;
    p.name = kRewardIconsPicture;
    p.frames = 2;
    p.width = 48;
    p.height = 48;
    p.origin_x = 24;
    p.origin_y = 24;
    p.box = {0, 0, 48, 48};
    p.paint = [](Draw& d, int frame) { d.glyph(frame == 0 ? "🪙" : "💎", 24, 24, 44); };
    book.add(std::move(p));
  }
}

}  // namespace vm
