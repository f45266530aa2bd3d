// The stat reset's dialog: ResetBox places itself at (360, 560), freezes the shop behind a
// still picture, suspends the shop controls, creates ResetYes and ResetNo and writes the
// currency file. Yes resets (or refuses with its notice) and closes; No closes. Both write the
// main and currency files.
#pragma once

#include "shop/shop_controls.h"

namespace vm {

class ResetBox final : public Kind<ResetBox, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "ResetBox";
  void on_create() override;
};

// The dialog's Yes; draws the dialog's texts.
class ResetYes final : public Kind<ResetYes, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "ResetYes";
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class ResetNo final : public Kind<ResetNo, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "ResetNo";

 protected:
  void act() override;
};

}  // namespace vm
