// The result buttons, shared by the stage result and the pause panel: menu (to the select
// page of the player's progress, or back to the hunt's select screen after a hunt), retry and
// next stage (campaign stages only), each writing the currency file on every release over it,
// armed or not; and the pause panel's quit button GameendBtn, which opens the quit dialog
// and writes the main file on every release over it.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

// The menu button's way out of a battle: the banner removed, the battle's music and the
// field's loop stopped, the battle reset, `stage_name` 0, and the select page of the player's
// progress opened (the hunt's select screen after a hunt).
void leave_battle_for_select(World& w);

class ClearButton : public Kind<ClearButton, GuardedButton> {
 public:
  static constexpr std::string_view kName = "ClearButton";
  static constexpr int kDepth = depth::kPanelControl;

  void on_release(double x, double y) override;

 protected:
  // Shows the result button strip with faces `normal` and `pressed`.
  void look(int normal, int pressed);
};

class ClearBtnMenu final : public Kind<ClearBtnMenu, ClearButton> {
 public:
  static constexpr std::string_view kName = "ClearBtnMenu";
  void on_create() override { look(0, 3); }

 protected:
  void pressed() override;
  void act() override;
};

class ClearBtnRe final : public Kind<ClearBtnRe, ClearButton> {
 public:
  static constexpr std::string_view kName = "ClearBtnRe";
  void on_create() override { look(1, 4); }

 protected:
  void act() override;
};

class ClearBtnNext final : public Kind<ClearBtnNext, ClearButton> {
 public:
  static constexpr std::string_view kName = "ClearBtnNext";
  void on_create() override { look(2, 5); }

 protected:
  void act() override;
};

class GameendBtn final : public Kind<GameendBtn, GuardedButton> {
 public:
  static constexpr std::string_view kName = "GameendBtn";
  static constexpr int kDepth = depth::kPanelControl;

  void on_create() override;
  void on_release(double x, double y) override;

 protected:
  void act() override;
};

}  // namespace vm
