/*
 * Sells elixirs through a small dialog. An ItemPos release creates QuesPos and YesPos and records
 * its own face in QuesPos::item_pos; YesPos reads that number to draw the offer and to call
 * buy_elixir, so the box must stay alive until the purchase has run. YesPos and NoPos both resume
 * the shop controls that QuesPos suspended and remove the dialog's other pieces.
 */
#include "shop/elixir_dialog.h"

#include "game/sounds.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

int buy_elixir(World& w, int e, double price) {
  GameState& gs = game_state(w);
  // An index outside 0 to 3 answers 0 just as a purchase does, without charging or showing
  // anything.
  if (e < 0 || e > 3) return 0;
  if (gs.gold < price) {
    show_message(w, 3);
    play_sound(w, snd::kShopRefusal);
    return 3;
  }
  const shop::ElixirDef& def = shop::elixirs()[static_cast<std::size_t>(e)];
  gs.gold -= price;
  // Set rather than added, so buying again does not stack the effect.
  gs.*def.value = shop::kElixirEffect;
  gs.*def.time = gs.*def.time_max;
  play_sound(w, snd::kPurchase);
  return 0;
}

void ItemPos::on_create() {
  look("shop_elixirs", 0);
  item_pos_gold = shop::elixir_price(game_state(*this).kb_lv);
}

void ItemPos::on_draw(Draw& d) {
  using namespace shop;
  const int i = face;
  if (i >= 0 && i < 4) {
    text(d, 100 + 130.0 * i, 1010, elixirs()[static_cast<std::size_t>(i)].name,
         style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 15));
    currency_icon(d, Currency::Gold, 120 + 130.0 * i, 1045, 22);
    text(d, 130 + 130.0 * i, 1035, shown(item_pos_gold), style(FontRole::Small, kYellow, HAlign::Left, VAlign::Top, 18));
  }
  draw_self(d);
}

void ItemPos::act() {
  World& w = world();
  w.create<QuesPos>(360, 640);
  w.create<YesPos>(300, 690);
  // Must follow create, because QuesPos::on_create resets item_pos to 0.
  w.write(&QuesPos::item_pos, static_cast<double>(face));
}

void QuesPos::on_create() {
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<NoPos>(420, 690);
  play_sound(w, snd::kSelect);
  item_pos = 0;
}

void YesPos::on_create() {
  ShopYesButton::on_create();
  // Taken once, so the price drawn is the price charged.
  item_pos_gold = shop::elixir_price(game_state(*this).kb_lv);
}

void YesPos::on_draw(Draw& d) {
  using namespace shop;
  const int e = static_cast<int>(world().read(&QuesPos::item_pos));
  if (e >= 0 && e < 4)
    text(d, 360, 565, elixirs()[static_cast<std::size_t>(e)].dialog,
         style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle));
  dialog_price(d, 0, item_pos_gold);
  draw_self(d);
}

void YesPos::act() {
  World& w = world();
  buy_elixir(w, static_cast<int>(w.read(&QuesPos::item_pos)), item_pos_gold);
  resume_shop_controls(w);
  remove_all<QuesPos>(w);
  remove_all<NoPos>(w);
  // Both saves run even when buy_elixir refused.
  save0(w);
  save_gold(w);
  destroy();
}

void NoPos::act() {
  World& w = world();
  resume_shop_controls(w);
  remove_all<QuesPos>(w);
  remove_all<YesPos>(w);
  destroy();
}

}  // namespace vm
