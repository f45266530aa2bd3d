// GuardedButton: the press-and-release rule of the game's buttons. A press that begins on
// the button arms it and shows the pressed look (its pressed face, and a shrink a third of
// the way from its current scale toward 0.9); a release anywhere restores scale 1 and the
// normal face and disarms it; a release over it acts only while it is armed. Buttons that
// act on the press (attack, auto-fire, traps, some skills) are not GuardedButtons.
#pragma once

#include "platform/entity.h"

namespace vm {

class GuardedButton : public Kind<GuardedButton> {
 public:
  static constexpr std::string_view kName = "GuardedButton";

  bool armed = false;
  int face = 0;           // the normal face (frame)
  int pressed_face = -1;  // the pressed face; -1: the face does not change
  bool shrinks = true;    // the pressed look includes the shrink

  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

  // Shows `f` as the normal face.
  void set_face(int f);

 protected:
  // A press began on the button (after the pressed look is shown).
  virtual void pressed() {}
  // An armed release over the button.
  virtual void act() {}

 private:
  void restore_look();
};

}  // namespace vm
