// The crafting dialog: QuesMate holds the row's set in `btn`, YesMate asks the question and
// crafts through material_yes (a refused craft closes the dialog too), NoMate cancels.
#pragma once

#include "shop/shop_controls.h"

namespace vm {

class QuesMate final : public Kind<QuesMate, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "QuesMate";
  double btn = 0;  // the set
  void on_create() override;
};

class YesMate final : public Kind<YesMate, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "YesMate";
  double btn = 0;
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class NoMate final : public Kind<NoMate, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "NoMate";

 protected:
  void act() override;
};

}  // namespace vm
