// The elixirs: four ItemPos buttons (face = elixir 0 to 3) and the elixir dialog they open,
// QuesPos with YesPos and NoPos. An elixir costs 450 + 200 x hero level gold and sets its
// value to 0.25 with a full 5400-frame countdown; buying a running one refills it.
#pragma once

#include "shop/shop_controls.h"

namespace vm {

// Buys elixir `e` at `price`, or refuses with notice 3. Answers the notice, 0 on a purchase.
int buy_elixir(World& w, int e, double price);

class ItemPos final : public Kind<ItemPos, ShopControl> {
 public:
  static constexpr std::string_view kName = "ItemPos";
  double item_pos_gold = 0;  // the price as it stood when the button was made

  void on_create() override;
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class QuesPos final : public Kind<QuesPos, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "QuesPos";
  double item_pos = 0;  // the chosen elixir
  void on_create() override;
};

class YesPos final : public Kind<YesPos, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "YesPos";
  double item_pos_gold = 0;
  void on_create() override;
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class NoPos final : public Kind<NoPos, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "NoPos";

 protected:
  void act() override;
};

}  // namespace vm
