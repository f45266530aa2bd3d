// The pause panel's own controls: the close button Exit2 at (518, 353), the sound switch
// Sound at (250, 540), the music switch Bgm at (250, 430), the backup and restore buttons
// Save (faces 4 and 5) at (360, 430) and (470, 430), and Exit, a spare close control that no
// entity creates. Each switch shows what it does and does it at once: the sound switch
// silences every effect while it shows off, the music switch starts the battle music
// looping or stops it; both write the main file on every release over them.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class PauseControl : public Kind<PauseControl, GuardedButton> {
 public:
  static constexpr std::string_view kName = "PauseControl";
  static constexpr int kDepth = depth::kPanelControl;
};

class Exit2 final : public Kind<Exit2, PauseControl> {
 public:
  static constexpr std::string_view kName = "Exit2";
  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

class Sound final : public Kind<Sound, PauseControl> {
 public:
  static constexpr std::string_view kName = "Sound";
  static constexpr int kOff = 0, kOn = 1;
  void on_create() override;
  void on_release(double x, double y) override;

 protected:
  void act() override;
};

class Bgm final : public Kind<Bgm, PauseControl> {
 public:
  static constexpr std::string_view kName = "Bgm";
  static constexpr int kOff = 2, kOn = 3;
  void on_create() override;
  void on_release(double x, double y) override;

 protected:
  void act() override;
};

class Save final : public Kind<Save, PauseControl> {
 public:
  static constexpr std::string_view kName = "Save";
  static constexpr int kBackup = 4, kRestore = 5;
  void on_create() override;

 protected:
  void act() override;
};

// A close control without arming: a press suspends the attack and trap buttons; every
// release over it resumes every suspended entity, flips the pause button's flag and removes
// every Exit. No screen places one.
class Exit final : public Kind<Exit> {
 public:
  static constexpr std::string_view kName = "Exit";
  static constexpr int kDepth = depth::kPanelControl;
  void on_create() override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;
};

}  // namespace vm
