// IllustDevil: the final stage's entry on the last select page, its picture at twice its
// size. Pressed it darkens; an armed release enters stage 351 once stage 350 is cleared,
// however often the final stage has been won; before that nothing happens.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"
#include "platform/color.h"

namespace vm {

class IllustDevil final : public Kind<IllustDevil, GuardedButton> {
 public:
  static constexpr std::string_view kName = "IllustDevil";
  static constexpr int kDepth = depth::kDisplay;
  static constexpr Color kPressedTint{100, 98, 61, 255};

  void on_create() override;
  void on_release_anywhere(double x, double y) override;

 protected:
  void pressed() override;
  void act() override;
};

}  // namespace vm
