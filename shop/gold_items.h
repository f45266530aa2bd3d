// The gold-item tab: fifteen item buttons, one kind per tier of the three families (attack,
// trap damage, health), each buying one level of its tier for gold; the four elixir buttons
// (elixir_dialog.h); and the tab's cells of levels, gains and prices.
#pragma once

#include <vector>

#include "shop/shop_controls.h"
#include "shop/shop_tables.h"

namespace vm {

struct GameState;

// Buys one level of tier `itematkbtn` + 1 of a family, or refuses with notice 4 (the tier at
// 999), 2 (the tier below under level 10), 3 (too little gold) or 4 (the tier at its cap), in
// that order. Answers the notice, 0 on a purchase. Writes nothing.
int buy_item_level(World& w, shop::ItemFamily family, int itematkbtn);
int item1(World& w, int itematkbtn);  // attack
int item2(World& w, int itematkbtn);  // trap damage
int item3(World& w, int itematkbtn);  // health

class ItemButton : public Kind<ItemButton, ShopControl> {
 public:
  static constexpr std::string_view kName = "ItemButton";
  double itematkbtn = 0;  // tier - 1

 protected:
  void setup(shop::ItemFamily family, int tier);
  void act() override;

 private:
  shop::ItemFamily m_family = shop::ItemFamily::Atk;
};

#define VM_ITEM_KIND(Name, Family, Tier)                                     \
  class Name final : public Kind<Name, ItemButton> {                          \
   public:                                                                    \
    static constexpr std::string_view kName = #Name;                          \
    void on_create() override { setup(shop::ItemFamily::Family, Tier); }      \
  };
VM_ITEM_KIND(ItemAtk1, Atk, 1)
VM_ITEM_KIND(ItemAtk2, Atk, 2)
VM_ITEM_KIND(ItemAtk3, Atk, 3)
VM_ITEM_KIND(ItemAtk4, Atk, 4)
VM_ITEM_KIND(ItemAtk5, Atk, 5)
VM_ITEM_KIND(ItemSpl1, Spl, 1)
VM_ITEM_KIND(ItemSpl2, Spl, 2)
VM_ITEM_KIND(ItemSpl3, Spl, 3)
VM_ITEM_KIND(ItemSpl4, Spl, 4)
VM_ITEM_KIND(ItemSpl5, Spl, 5)
VM_ITEM_KIND(ItemHel1, Hel, 1)
VM_ITEM_KIND(ItemHel2, Hel, 2)
VM_ITEM_KIND(ItemHel3, Hel, 3)
VM_ITEM_KIND(ItemHel4, Hel, 4)
VM_ITEM_KIND(ItemHel5, Hel, 5)
#undef VM_ITEM_KIND

void create_item_tab(World& w);
const std::vector<const KindInfo*>& item_tab_kinds();
void draw_item_tab(Draw& d, const GameState& gs);

}  // namespace vm
