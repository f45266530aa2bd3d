// BulletSys and AtkBtnEff: the attack button and its highlight ring. A press fires one shot
// automatically aimed at the nearer monster group, once the start lock (91 frames) has run
// out and the hero's attack is ready; the hero, the field taps and auto-fire share one
// cooldown, the attack period. The button also carries the attack flags that the field
// area, the trap button and the body line write. Monsters keep their aim field `dir` up to
// date only while the fire permission `delay` is 1. The cooldown bar over the button fills
// as the period runs (its counter `atk_time` counts in the drawing, one step a drawn frame).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class BulletSys final : public Kind<BulletSys> {
 public:
  static constexpr std::string_view kName = "BulletSys";
  static constexpr int kDepth = depth::kDisplay;

  static constexpr double kX = 290;
  static constexpr double kY = 1020;
  static constexpr double kScale = 1.2;
  static constexpr int kStartLock = 91;
  static constexpr int kFirstPermission = 30;  // frames until taps may fire
  static constexpr int kReadyFrame = 3;
  static constexpr int kCoolingFrame = 0;

  double step = kStartLock;  // start lock; the button fires only at 0
  double delay = 0;          // fire permission: 1 while the hero's attack is ready
  double delay2 = 1;         // attack mode (0 after the trap button, until a release here)
  double delay_auto = 1;     // cooldown ready (1) or running (0)
  double atk_time = 0;       // frames since the last shot, for the cooldown bar

  void on_create() override;
  void on_update() override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
};

// The ring under the attack button (or under the trap button while trap mode is on),
// turning 15 degrees clockwise a frame; the attack button moves it.
class AtkBtnEff final : public Kind<AtkBtnEff> {
 public:
  static constexpr std::string_view kName = "AtkBtnEff";
  static constexpr int kDepth = depth::kDisplay + 1;  // under the buttons

  void on_create() override;
  void on_update() override { angle -= 15; }
};

// The bar over a battle button: `r` the button's outline; the bar runs from `left` px inside
// its left edge to `right` px inside its right edge, from 15 to 10 px above its top, filled
// to `fraction` (clamped), its colour blending from grey to `full`, on dark grey.
void draw_button_bar(Draw& draw, const Rect& r, double left, double right, double fraction,
                     Color full);

}  // namespace vm
