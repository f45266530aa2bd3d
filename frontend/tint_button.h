// TintButton: a GuardedButton whose pressed look is a tint (the home screen's menu, entry and
// adventure buttons). A press tints it with the pressed colour; every release, after the
// button has acted, gives it back its resting tint, which a kind may change (the information
// toggle rests highlighted while it is on).
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class TintButton : public Kind<TintButton, GuardedButton> {
 public:
  static constexpr std::string_view kName = "TintButton";
  static constexpr int kDepth = depth::kDisplay;
  static constexpr Color kPressedTint = {100, 98, 61, 255};

  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

 protected:
  void pressed() override;
  virtual Color resting_tint() const { return kWhite; }
  // Shows picture `name` with face `f`, held still, pressed look by tint alone.
  void dress(std::string_view name, int f, double scale);
};

}  // namespace vm
