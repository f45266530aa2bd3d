// The parents the shop's kinds share. Every shop control (the five tabs, the close button,
// the two advert buttons and every kind a tab creates) is a ShopControl, so a shop dialog
// suspends and resumes them all as one kind. The pieces of the shop's dialogs are
// ShopDialogBox (backdrops, over DialogBackdrop) and ShopDialogButton (Yes, No and OK), with
// the three button looks of the shared strip: Yes faces 0/1, No 2/3 (refusal sound on the
// press), OK 4/5 (selection sound on the press).
#pragma once

#include <string_view>
#include <vector>

#include "battle/dialog_backdrop.h"
#include "battle/guarded_button.h"
#include "game/depth.h"
#include "platform/world.h"

namespace vm {

class ShopControl : public Kind<ShopControl, GuardedButton> {
 public:
  static constexpr std::string_view kName = "ShopControl";
  static constexpr int kDepth = depth::kPanelControl;

 protected:
  // Shows `picture` still at `face`.
  void look(std::string_view picture, int face);
};

// Every shop control, suspended while a shop dialog is open.
void suspend_shop_controls(World& w);
void resume_shop_controls(World& w);

class ShopDialogBox : public Kind<ShopDialogBox, DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "ShopDialogBox";
};

class ShopDialogButton : public Kind<ShopDialogButton, GuardedButton> {
 public:
  static constexpr std::string_view kName = "ShopDialogButton";
  static constexpr int kDepth = depth::kDialogButton;
};

class ShopYesButton : public Kind<ShopYesButton, ShopDialogButton> {
 public:
  static constexpr std::string_view kName = "ShopYesButton";
  void on_create() override;
};

class ShopNoButton : public Kind<ShopNoButton, ShopDialogButton> {
 public:
  static constexpr std::string_view kName = "ShopNoButton";
  void on_create() override;

 protected:
  void pressed() override;
};

class ShopOkButton : public Kind<ShopOkButton, ShopDialogButton> {
 public:
  static constexpr std::string_view kName = "ShopOkButton";
  void on_create() override;

 protected:
  void pressed() override;
};

// Removes every member of a kind (and of its child kinds), suspended ones too.
void remove_all(World& w, const KindInfo& kind);
template <class K>
void remove_all(World& w) {
  remove_all(w, K::info());
}

// The pieces of every other shop or cap dialog that are live, suspended so that a gift box
// opening over them takes the touches alone; the answer is what to resume when it closes.
std::vector<Handle> suspend_other_dialogs(World& w, const Entity& opener);
void resume_handles(World& w, const std::vector<Handle>& handles);
// Whether a dialog box other than `closing` still stands (live or suspended).
bool other_dialog_open(World& w, const Entity& closing);

}  // namespace vm
