/*
 * Both release handlers go through restore_look, which clears the armed flag, so one press leads
 * to at most one act().
 */
#include "battle/guarded_button.h"

namespace vm {

void GuardedButton::set_face(int f) {
  face = f;
  frame = f;
  anim_speed = 0;
}

void GuardedButton::on_press(double, double) {
  armed = true;
  if (pressed_face >= 0) frame = pressed_face;
  anim_speed = 0;
  if (shrinks) {
    xscale += (0.9 - xscale) / 3.0;
    yscale += (0.9 - yscale) / 3.0;
  }
  pressed();
}

void GuardedButton::on_release(double, double) {
  // Read before restore_look clears the flag; otherwise act() would never run.
  bool was_armed = armed;
  restore_look();
  if (was_armed) act();
}

void GuardedButton::on_release_anywhere(double, double) { restore_look(); }

void GuardedButton::restore_look() {
  armed = false;
  frame = face;
  if (shrinks) xscale = yscale = 1;
}

}  // namespace vm
