// The quit dialog: the backdrop Gameend over a still picture of the screen with its Yes and
// No. Yes saves the four main files and 30 frames later ends the game; No resumes the
// slowing field's sound, saves and closes. Closing resumes every suspended entity and lets
// the battle, on a battle screen, put its pause panel or stage result back in order
// (battle/quit_dialog_return.h).
#pragma once

#include <vector>

#include "battle/dialog_backdrop.h"
#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

inline constexpr double kQuitDialogX = 360, kQuitDialogY = 560;
inline constexpr double kQuitYesX = 260, kQuitNoX = 460, kQuitButtonY = 720;
inline constexpr int kQuitDelayFrames = 30;

class Gameend final : public Kind<Gameend, DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "Gameend";

  void on_create() override;

  // The entities that were already suspended when the dialog opened.
  const std::vector<Handle>& suspended_before() const { return m_suspended_before; }

 private:
  std::vector<Handle> m_suspended_before;
};

class GameYes final : public Kind<GameYes, GuardedButton> {
 public:
  static constexpr std::string_view kName = "GameYes";
  static constexpr int kDepth = depth::kDialogButton;

  void on_create() override;
  void on_draw(Draw& draw) override;
  void on_timer(int n) override;

 protected:
  void pressed() override;
  void act() override;
};

class GameNo final : public Kind<GameNo, GuardedButton> {
 public:
  static constexpr std::string_view kName = "GameNo";
  static constexpr int kDepth = depth::kDialogButton;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

// Writes the four main save files in their order: save0, save_gold, save_stage, save_mate.
void save_four_main_files(World& w);

// Closes the dialog: resumes every suspended entity, lets the battle put its layers back,
// and removes Gameend, GameYes and GameNo.
void close_quit_dialog(World& w);

}  // namespace vm
