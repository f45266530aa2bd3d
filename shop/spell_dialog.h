// The spells and boosts of the Zek tab: six SpellItem buttons (face = spell 0 to 5) and the
// spell dialog they open, QuesSpell with YesSpell and NoSpell. Smite, Clairvoyance and
// Clarity set their boost with a full 9000-frame countdown (a running one is refilled);
// Heal, Revive and Barrier add one charge. Only an armed release on Yes answers.
#pragma once

#include "shop/shop_controls.h"

namespace vm {

// Buys spell `spell` for its Zek, or refuses with notice 5. Answers the notice, 0 on a purchase.
int buy_spell(World& w, int spell);

class SpellItem final : public Kind<SpellItem, ShopControl> {
 public:
  static constexpr std::string_view kName = "SpellItem";
  void on_create() override;

 protected:
  void act() override;
};

class QuesSpell final : public Kind<QuesSpell, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "QuesSpell";
  double spell = 0;
  void on_create() override;
};

class YesSpell final : public Kind<YesSpell, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "YesSpell";
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class NoSpell final : public Kind<NoSpell, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "NoSpell";

 protected:
  void act() override;
};

}  // namespace vm
