// Painters of the quit dialog's pictures. The backdrop's picture covers the screen, with the
// board in its middle; the bubble is drawn 2.5 times wider and twice taller than its frame.
#include "frontend/quit_pictures.h"

#include <array>

#include "frontend/monster_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

constexpr Color kBoard{22, 48, 52, 255};

// The board's place in the full-screen frame: x 80 to 640, y 310 to 810 on the canvas.
constexpr double kBoardX = 80, kBoardY = 310;

void paint_box(Draw& d) {
  const double x = kBoardX, y = kBoardY;
  d.round_rect({x + 6, y + 10, x + 560, y + 500}, 26, kBlack, 0.35);  // drop shadow
  paint::panel(d, {x, y, x + 554, y + 492}, kBoard);
  d.round_rect({x + 12, y + 12, x + 542, y + 480}, 20, paint::shade(kBoard, 0.7), 0.8);
  // A soft light where the monster stands (its feet at y 660).
  d.ellipse(360, 646, 130, 22, {90, 150, 150, 255}, 0.25);
  d.ellipse(360, 647, 80, 13, {120, 190, 180, 255}, 0.25);
}

void paint_bubble(Draw& d) {
  // 200 x 56; drawn at 2.5 x 2, so the body is 500 x 92 and the tail points at the monster.
  Color cream{252, 246, 226, 255};
  Color rim{120, 100, 70, 255};
  d.round_rect({1, 1, 199, 47}, 12, rim);
  d.round_rect({2.5, 2.5, 197.5, 45.5}, 11, cream);
  const std::array<Point, 3> tail = {{{92, 44}, {108, 44}, {100, 55}}};
  const std::array<Point, 3> rim_tail = {{{90.5, 45.5}, {109.5, 45.5}, {100, 56}}};
  d.polygon(rim_tail, rim);
  d.polygon(tail, cream);
}

void paint_button(Draw& d, int frame) {
  bool yes = frame < 2;
  bool pressed = frame % 2 == 1;
  Color colour = yes ? Color{70, 165, 90, 255} : Color{200, 72, 66, 255};
  paint::button_plate(d, {4, 5, 146, 49}, colour, pressed);
  TextStyle st = paint::label_style(FontRole::Headline);
  st.size = 28;
  d.text(75, pressed ? 27 : 25, yes ? "Yes" : "No", st);
}

void paint_monster(Draw& d, int frame) {
  if (frame < 1 || frame > 36) return;
  if (frame == 36) {
    // The final boss's portrait: larger, in a dark aura, crowned.
    d.circle(95, 104, 84, {60, 10, 60, 255}, 0.55);
    d.circle(95, 104, 68, {140, 30, 90, 255}, 0.45);
    paint::FigureStyle style;
    style.plate = monster_look(kFinalBossKind).plate;
    style.mark = "👑";
    paint::emoji_figure(d, monster_look(kFinalBossKind).glyph, {0, 0, 190, 190}, {}, style);
    return;
  }
  draw_monster(d, chapter_monster(frame), {0, 8, 190, 190});
}

}  // namespace

void add_quit_pictures(PictureBook& book) {
  PictureDef box;
  box.name = std::string(quit_pic::kBox);
  // The whole screen, its origin where the dialog stands (360, 560).
  box.width = 720;
  box.height = 1280;
  box.origin_x = 360;
  box.origin_y = 560;
  box.box = {0, 0, 720, 1280};
  box.paint = [](Draw& d, int) { paint_box(d); };
  book.add(std::move(box));

  PictureDef bubble;
  bubble.name = std::string(quit_pic::kBubble);
  bubble.width = 200;
  bubble.height = 56;
  bubble.origin_x = 100;
  bubble.origin_y = 28;
  bubble.box = {0, 0, 200, 56};
  bubble.paint = [](Draw& d, int) { paint_bubble(d); };
  book.add(std::move(bubble));

  PictureDef buttons;
  buttons.name = std::string(quit_pic::kButtons);
  buttons.frames = 4;
  buttons.width = 150;
  buttons.height = 54;
  buttons.origin_x = 75;
  buttons.origin_y = 27;
  buttons.box = {4, 5, 146, 49};
  buttons.paint = paint_button;
  book.add(std::move(buttons));

  PictureDef monsters;
  monsters.name = std::string(quit_pic::kMonsters);
  monsters.frames = 37;
  monsters.width = 190;
  monsters.height = 190;
  monsters.origin_x = 95;
  monsters.origin_y = 95;
  monsters.box = {0, 0, 190, 190};
  monsters.paint = paint_monster;
  book.add(std::move(monsters));
}

}  // namespace vm
