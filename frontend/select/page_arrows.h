// The page arrows Pre and Next: step to the screen before or after the current one in the
// screen order (the select pages stand one after another). Pre clicks on every press, Next
// only when it acts. Pre draws the arrow picture mirrored.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class Pre final : public Kind<Pre, GuardedButton> {
 public:
  static constexpr std::string_view kName = "Pre";
  static constexpr int kDepth = depth::kDisplay;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

class Next final : public Kind<Next, GuardedButton> {
 public:
  static constexpr std::string_view kName = "Next";
  static constexpr int kDepth = depth::kDisplay;

  void on_create() override;

 protected:
  void act() override;
};

}  // namespace vm
