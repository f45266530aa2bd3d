// The level-point tab: six stat buttons that spend one level point each on attack, attack
// speed, trap damage and slow, trap recharge, mana and trap charges, and mana regeneration,
// each stat taking at most its cap of points; the reset button that opens the stat reset;
// and the tab's rows. Every stat release writes the main and currency files.
#pragma once

#include <vector>

#include "shop/shop_controls.h"

namespace vm {

struct GameState;

// Spends one level point on the stat `pointbtn` (1 to 6) when a point is left and the stat
// is below its cap; silent otherwise. Writes the main and currency files in every case.
void point(World& w, int pointbtn);

// The stat reset: refuses below hero level 20 (notice 17), with less than 100 Zek (5) or
// with no point spent (18); else gives every spent point back for 100 Zek and takes the six
// stats back to their new-game values, leaving item and skin bonuses in attack and traps.
// Answers the notice shown, 0 on a reset. Writes nothing.
int stat_reset(World& w);

// One stat button; `pointbtn` picks the stat.
class StatButton : public Kind<StatButton, ShopControl> {
 public:
  static constexpr std::string_view kName = "StatButton";
  double pointbtn = 1;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

class PointAtk final : public Kind<PointAtk, StatButton> {
 public:
  static constexpr std::string_view kName = "PointAtk";
  void on_create() override { StatButton::on_create(); pointbtn = 1; }
};
class PointAsp final : public Kind<PointAsp, StatButton> {
 public:
  static constexpr std::string_view kName = "PointAsp";
  void on_create() override { StatButton::on_create(); pointbtn = 2; }
};
class PointSpl final : public Kind<PointSpl, StatButton> {
 public:
  static constexpr std::string_view kName = "PointSpl";
  void on_create() override { StatButton::on_create(); pointbtn = 3; }
};
class PointCoo final : public Kind<PointCoo, StatButton> {
 public:
  static constexpr std::string_view kName = "PointCoo";
  void on_create() override { StatButton::on_create(); pointbtn = 4; }
};
class PointMam final : public Kind<PointMam, StatButton> {
 public:
  static constexpr std::string_view kName = "PointMam";
  void on_create() override { StatButton::on_create(); pointbtn = 5; }
};
class PointMai final : public Kind<PointMai, StatButton> {
 public:
  static constexpr std::string_view kName = "PointMai";
  void on_create() override { StatButton::on_create(); pointbtn = 6; }
};

// Opens the reset dialog. Face 2 throughout; pressed, it takes the pressed tint.
class LvReset final : public Kind<LvReset, ShopControl> {
 public:
  static constexpr std::string_view kName = "LvReset";

  void on_create() override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

 protected:
  void pressed() override;
  void act() override;
};

// The tab's content, made when tab 1 is switched on, and what it draws.
void create_stat_tab(World& w);
const std::vector<const KindInfo*>& stat_tab_kinds();
void draw_stat_tab(Draw& d, const GameState& gs);

}  // namespace vm
