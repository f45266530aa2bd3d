/*
 * Runs the gold-item tab, from building its buttons to selling levels and drawing the cells.
 * Buttons hand their family and tier index to buy_item_level, which looks up the tier in
 * shop::item0 and changes the game state through the member pointers stored there. Drawing reads
 * the same tables and pointers, so a new level shows on the next draw without any message between
 * button and cell.
 */
#include "shop/gold_items.h"

#include <array>

#include "game/sounds.h"
#include "shop/elixir_dialog.h"
#include "shop/shop_text.h"
#include "state/game_access.h"

namespace vm {

int buy_item_level(World& w, shop::ItemFamily family, int itematkbtn) {
  GameState& gs = game_state(w);
  // A bad index also answers 0, with nothing bought.
  if (itematkbtn < 0 || itematkbtn > 4) return 0;
  const shop::ItemFamilyDef& def = shop::item0(family);
  const shop::ItemTier& tier = def.tiers[static_cast<std::size_t>(itematkbtn)];
  const double level = gs.*tier.level;
  int refusal = 0;
  // The first failing test picks the notice, so a tier at its cap with too little gold reports 3,
  // not 4. The all_max test comes before item_price is asked for a price.
  if (level >= gs.all_max) refusal = 4;
  else if (itematkbtn > 0 && gs.*def.tiers[static_cast<std::size_t>(itematkbtn - 1)].level < 10) refusal = 2;
  else if (gs.gold < shop::item_price(tier, level)) refusal = 3;
  else if (level >= gs.*tier.cap) refusal = 4;
  if (refusal) {
    show_message(w, refusal);
    play_sound(w, snd::kShopRefusal);
    return refusal;
  }
  gs.*def.stat += tier.gain;
  // level still holds the value from before the raise: going from 7 to 8 charges the price for 7.
  gs.gold -= shop::item_price(tier, level);
  gs.*tier.level += 1;
  play_sound(w, snd::kPurchase);
  return 0;
}

int item1(World& w, int itematkbtn) { return buy_item_level(w, shop::ItemFamily::Atk, itematkbtn); }
int item2(World& w, int itematkbtn) { return buy_item_level(w, shop::ItemFamily::Spl, itematkbtn); }
int item3(World& w, int itematkbtn) { return buy_item_level(w, shop::ItemFamily::Hel, itematkbtn); }

void ItemButton::setup(shop::ItemFamily family, int tier) {
  m_family = family;
  itematkbtn = tier - 1;
  // Five faces per family: family value 1 at tier 3 gives 1 * 5 + 3 - 1 = 7.
  look("shop_items", static_cast<int>(family) * 5 + tier - 1);
}

void ItemButton::act() {
  World& w = world();
  buy_item_level(w, m_family, static_cast<int>(itematkbtn));
  // Written after a refusal too, since the notice is ignored here.
  save0(w);
  save_gold(w);
}

namespace {

constexpr std::array<double, 5> kTierX = {140, 250, 360, 470, 580};
// Text starts 45 left of each button's x in kTierX.
constexpr std::array<double, 5> kCellX = {95, 205, 315, 425, 535};
// First text line of each family, 60 below its button row; the next two follow at steps of 20.
constexpr std::array<double, 3> kFamilyLineY = {410, 610, 810};

}  // namespace

void create_item_tab(World& w) {
  w.create<ItemAtk1>(kTierX[0], 350);
  w.create<ItemAtk2>(kTierX[1], 350);
  w.create<ItemAtk3>(kTierX[2], 350);
  w.create<ItemAtk4>(kTierX[3], 350);
  w.create<ItemAtk5>(kTierX[4], 350);
  w.create<ItemSpl1>(kTierX[0], 550);
  w.create<ItemSpl2>(kTierX[1], 550);
  w.create<ItemSpl3>(kTierX[2], 550);
  w.create<ItemSpl4>(kTierX[3], 550);
  w.create<ItemSpl5>(kTierX[4], 550);
  w.create<ItemHel1>(kTierX[0], 750);
  w.create<ItemHel2>(kTierX[1], 750);
  w.create<ItemHel3>(kTierX[2], 750);
  w.create<ItemHel4>(kTierX[3], 750);
  w.create<ItemHel5>(kTierX[4], 750);
  for (int i = 0; i < 4; ++i) {
    ItemPos* e = w.create<ItemPos>(140 + 130.0 * i, 950);
    // The face doubles as the elixir index that ItemPos passes on to its dialog.
    e->set_face(i);
  }
}

const std::vector<const KindInfo*>& item_tab_kinds() {
  static const std::vector<const KindInfo*> kinds = {
      &ItemAtk1::info(), &ItemAtk2::info(), &ItemAtk3::info(), &ItemAtk4::info(), &ItemAtk5::info(),
      &ItemSpl1::info(), &ItemSpl2::info(), &ItemSpl3::info(), &ItemSpl4::info(), &ItemSpl5::info(),
      &ItemHel1::info(), &ItemHel2::info(), &ItemHel3::info(), &ItemHel4::info(), &ItemHel5::info(),
      &ItemPos::info()};
  return kinds;
}

void draw_item_tab(Draw& d, const GameState& gs) {
  using namespace shop;
  row_panel(d, {82, 290, 635, 480});
  row_panel(d, {82, 490, 635, 680});
  row_panel(d, {82, 690, 635, 880});
  text(d, 360, 268, "Upgrade items to gold and get a buff effect.", style(FontRole::Small, kYellow, HAlign::Center));
  balances(d, gs);
  const TextStyle cell = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 17);
  const TextStyle price = style(FontRole::Small, kYellow, HAlign::Left, VAlign::Top, 17);
  for (int f = 0; f < 3; ++f) {
    // f is cast straight to ItemFamily, so the enum's order must match the rows of kFamilyLineY.
    const ItemFamilyDef& def = item0(static_cast<ItemFamily>(f));
    for (int t = 0; t < 5; ++t) {
      const ItemTier& tier = def.tiers[static_cast<std::size_t>(t)];
      const double left = kCellX[static_cast<std::size_t>(t)];
      const double y0 = kFamilyLineY[static_cast<std::size_t>(f)];
      const double level = gs.*tier.level;
      const char* lv = (f == 0 && t == 0) ? "Lv." : "lv.";
      text(d, left, y0, lv + shown(level) + " / " + shown(gs.*tier.cap), cell);
      text(d, left, y0 + 20, "+" + shown(tier.gain) + std::string(def.unit), cell);
      // A tier at 999 has no next level, so no price.
      text(d, left + 20, y0 + 40, level >= kItemPriceEntries ? "MAX" : shown(item_price(tier, level)), price);
      currency_icon(d, Currency::Gold, left + 5, y0 + 50, 22);
    }
  }
}

}  // namespace vm
