#include "frontend/tint_button.h"

namespace vm {

void TintButton::dress(std::string_view name, int f, double scale) {
  show(name, 0);
  set_face(f);
  shrinks = false;
  xscale = yscale = scale;
}

void TintButton::pressed() { tint = kPressedTint; }

void TintButton::on_release(double x, double y) {
  // The look comes back before the button acts (a dialog it opens takes its still picture
  // then), and again after, for a toggle whose resting look the act has changed.
  tint = resting_tint();
  GuardedButton::on_release(x, y);
  tint = resting_tint();
}

void TintButton::on_release_anywhere(double x, double y) {
  GuardedButton::on_release_anywhere(x, y);
  tint = resting_tint();
}

}  // namespace vm
