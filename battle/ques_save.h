// The backup dialog of the pause panel, the model of the question dialogs: the backdrop
// QuesSave at (360, 640) over a still picture of the screen, suspending every other entity;
// its Yes YesSave at (300, 690), which holds the dialog's code (0 backup, 1 restore, written
// by the opener through the kind) and draws the question; its No NoSave at (420, 690).
// Either button closes the dialog and the pause panel with it and returns to the battle.
#pragma once

#include "battle/dialog_backdrop.h"
#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class QuesSave final : public Kind<QuesSave, DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "QuesSave";
  void on_create() override;
};

class YesSave final : public Kind<YesSave, GuardedButton> {
 public:
  static constexpr std::string_view kName = "YesSave";
  static constexpr int kDepth = depth::kDialogButton;
  static constexpr int kBackup = 0, kRestore = 1;

  int code = kBackup;

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

  // The question the dialog asks for its code and what is on disk.
  const char* question() const;

 protected:
  void act() override;

 private:
  // Whether a restore can be made: `backup` is 1 and the four backup files are whole. Read
  // from the files once, on the dialog's first frame (the opener writes the code after the
  // creation handler has run).
  int m_restorable = -1;
  bool restorable();
};

class NoSave final : public Kind<NoSave, GuardedButton> {
 public:
  static constexpr std::string_view kName = "NoSave";
  static constexpr int kDepth = depth::kDialogButton;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

// What the backup and restore buttons do: the backdrop, the Yes with `code`, the No.
void open_backup_dialog(World& w, int code);
// Both buttons' close: back to the battle as the pause panel's close leaves it (the banner
// aside), with the dialog, the pause panel and any quit dialog gone.
void close_backup_dialog(World& w);

}  // namespace vm
