// ExitShop: the shop's close button. Its acting release removes the tabs, every tab's content
// and the advert buttons, resumes the screen's controls (all but the frozen battle's pause
// button), and writes the main and currency files. A Mimbo under way goes on.
#pragma once

#include "shop/shop_controls.h"

namespace vm {

class ExitShop final : public Kind<ExitShop, ShopControl> {
 public:
  static constexpr std::string_view kName = "ExitShop";

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

}  // namespace vm
