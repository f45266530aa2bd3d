// The Zek dialog of the Zek tab's purchase buttons: QuesZek holds the offer's code in its
// `message`, YesZek draws the offer and buys through zek1, NoZek cancels. The Yes closes the
// dialog on any release over it and buys only when armed; the codes 21 to 34 only explain.
#pragma once

#include <string>

#include "shop/shop_controls.h"

namespace vm {

struct GameState;

// Creates the box and the Yes and writes `code` into the box.
void open_zek_dialog(World& w, int code);
// The offer text of a code, as the Yes draws it, and whether the code shows a price.
std::string zek_offer_text(const GameState& gs, int code);
bool zek_offer_priced(const GameState& gs, int code);
double zek_offer_price(const GameState& gs, int code);

// A price at the bottom of a dialog: centred at (360, 640) beside the icon at (320, 650), or
// starting just right of the icon when it is too long to be centred clear of it.
void dialog_price(Draw& d, int currency, double price);

class QuesZek final : public Kind<QuesZek, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "QuesZek";
  double message = 0;  // the offer's code (not the notice number)
  void on_create() override;
};

class YesZek final : public Kind<YesZek, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "YesZek";
  double zek_btn = 0;
  void on_release(double x, double y) override;
  void on_draw(Draw& d) override;
};

class NoZek final : public Kind<NoZek, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "NoZek";

 protected:
  void act() override;
};

}  // namespace vm
