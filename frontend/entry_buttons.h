// The ways into play from outside battle: Enter1, the home screen's two entries (face 0 the
// adventure, opening the select page of the player's progress; face 1 the dragon hunt's
// select screen), and StageSelectEnter, a stand-alone adventure entry for other screens.
// Neither touches the dragon hunt flag.
#pragma once

#include "frontend/tint_button.h"

namespace vm {

class Enter1 final : public Kind<Enter1, TintButton> {
 public:
  static constexpr std::string_view kName = "Enter1";
  static constexpr int kAdventure = 0;
  static constexpr int kHunt = 1;

  void on_create() override;

 protected:
  void act() override;
};

class StageSelectEnter final : public Kind<StageSelectEnter, TintButton> {
 public:
  static constexpr std::string_view kName = "StageSelectEnter";

  void on_create() override;

 protected:
  void act() override;
};

}  // namespace vm
