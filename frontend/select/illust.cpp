/*
 * Works as a cover with a press latch: a press sets `mouse_on` and suspends the buttons beneath,
 * and a release on the cover acts only while the latch is set. The frame doubles as the cover's
 * identity, since chapter() is derived from it and both the unlock test and the texts depend on
 * chapter().
 */
#include "frontend/select/illust.h"

#include <string>

#include "game/sounds.h"
#include "frontend/select/select_layout.h"
#include "frontend/select/select_pictures.h"
#include "frontend/select/stage_buttons.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void Illust::on_create() {
  picture = &PictureBook::game().get(select_pic::kChapterArt);
  xscale = yscale = select_layout::kArtScale;
  alpha = 1;
  set_face(0);
  mouse_on = 0;
}

// Animation is stopped because an advancing frame would change which chapter this cover stands
// for.
void Illust::set_face(int face) {
  frame = face;
  anim_speed = 0;
}

bool Illust::chapter_open() const {
  int c = chapter();
  // Chapter 1 is settled before the array is read; chapter 3 looks at stage 20.
  return c == 1 || game_state(*this).stg[static_cast<std::size_t>(10 * (c - 1))] >= 1;
}

void Illust::on_press(double, double) {
  world().suspend_kind<StageButton>();
  world().suspend_kind<StageBossc>();
  mouse_on = 1;
}

void Illust::on_release(double, double) {
  if (mouse_on != 1) return;
  // Resuming comes before the lock test, so a tap on a locked chapter also gives the buttons back.
  world().resume_all();
  if (!chapter_open()) return;
  destroy();
  play_sound(world(), snd::kStart);
  play_sound(world(), snd::chapter_voice(chapter()));
}

void Illust::on_release_anywhere(double, double) {
  // Clears the latch when the finger lifts elsewhere; otherwise a later release over the cover
  // could open it without a press of its own.
  mouse_on = 0;
  world().resume_all();
}

void Illust::on_draw(Draw& d) {
  draw_self(d);
  // The texts go on at full resolution over the half-size art.
  int c = chapter();
  d.round_rect({x + 18, y + 22, x + 292, y + 150}, 16, {0, 0, 0, 255}, 0.5);
  d.text(x + 36, y + 34, "CHAPTER " + std::to_string(c),
         paint::label_style(FontRole::Headline, {255, 236, 170, 255}, HAlign::Left, VAlign::Top));
  TextStyle small = paint::label_style(FontRole::Small, {220, 225, 220, 255}, HAlign::Left, VAlign::Top);
  // Chapter 3 reads "Stages 21 - 30".
  d.text(x + 38, y + 84, "Stages " + std::to_string(10 * c - 9) + " - " + std::to_string(10 * c), small);
  if (chapter_open()) {
    small.color = {140, 240, 150, 255};
    d.text(x + 38, y + 114, "Tap to open", small);
  } else {
    d.glyph("🔒", x + 54, y + 126, 30);
    small.color = {200, 200, 200, 255};
    d.text(x + 76, y + 114, "Locked", small);
  }
}

}  // namespace vm
