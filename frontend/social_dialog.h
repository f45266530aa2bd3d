// The social bonus dialog of the home screen: a question box (QuesHome) that offers to open
// the game's social page (btn 0) or its store page (btn 1), with its Yes (HomeYes) and No
// (HomeNo). Yes opens the page and, while that page's bonus has not been taken, grants 10 Zek
// 30 frames later, sets the page's flag and closes the dialog; No closes it. Each bonus is
// granted at most once: the flag is set to 1 and tested again when the grant comes.
#pragma once

#include <array>
#include <memory>

#include "battle/dialog_backdrop.h"
#include "battle/guarded_button.h"
#include "frontend/quit_dialog.h"
#include "game/depth.h"

namespace vm {

class QuesHome final : public Kind<QuesHome, DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "QuesHome";
  static constexpr int kSocialPage = 0;
  static constexpr int kStorePage = 1;

  int btn = kSocialPage;  // which question; the opener writes it right after creating the box

  void on_create() override;
};

class HomeYes final : public Kind<HomeYes, GuardedButton> {
 public:
  static constexpr std::string_view kName = "HomeYes";
  static constexpr int kDepth = depth::kDialogButton;
  static constexpr int kGrantFrames = 30;
  static constexpr int kTimerSocial = 0;
  static constexpr int kTimerStore = 1;
  static constexpr double kBonusZek = 10;

  int chapter = 1;  // the monster of the thanks box, picked when the button is made
  std::array<GoodbyePicture, 36> goodbye{};  // the quit dialog's pictures, index = chapter 1 to 35

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;

 protected:
  void pressed() override;
  void act() override;
};

class HomeNo final : public Kind<HomeNo, GuardedButton> {
 public:
  static constexpr std::string_view kName = "HomeNo";
  static constexpr int kDepth = depth::kDialogButton;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

}  // namespace vm
