/*
 * Sells six spells and boosts through a dialog. SpellItem creates QuesSpell and YesSpell and
 * stores its face as the spell number; YesSpell reads that number to draw the offer and to call
 * buy_spell. The dialog suspends the shop controls when it opens, and both answers resume them.
 */
#include "shop/spell_dialog.h"

#include "game/sounds.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

// A number outside 0 to 5 returns 0 without a charge. A balance equal to the price is enough.
int buy_spell(World& w, int spell) {
  if (spell < 0 || spell > 5) return 0;
  GameState& gs = game_state(w);
  const double price = shop::spells()[static_cast<std::size_t>(spell)].price;
  if (gs.zek < price) {
    show_message(w, 5);
    play_sound(w, snd::kShopRefusal);
    return 5;
  }
  gs.zek -= price;
  switch (spell) {
    case 0:
      gs.zek_per_item = shop::kSmiteDrop;
      // The countdown is set, not added to, so buying again with time left does not stack. The
      // charges in cases 3 to 5 do add up.
      gs.item_zek_time = gs.item_zek_time_max;
      break;
    case 1:
      gs.exp_item = 1;
      gs.item_exp_time = gs.item_exp_time_max;
      break;
    case 2:
      gs.gold_item = 1;
      gs.item_gold_time = gs.item_gold_time_max;
      break;
    case 3: gs.heal += 1; break;
    case 4: gs.revive += 1; break;
    case 5: gs.barrier += 1; break;
  }
  play_sound(w, snd::kPurchase);
  return 0;
}

void SpellItem::on_create() { look("shop_spells", 0); }

void SpellItem::act() {
  World& w = world();
  w.create<QuesSpell>(360, 640);
  w.create<YesSpell>(300, 690);
  // Written after the box exists, because its on_create sets the spell to 0.
  w.write(&QuesSpell::spell, static_cast<double>(face));
}

void QuesSpell::on_create() {
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<NoSpell>(420, 690);
  play_sound(w, snd::kSelect);
  spell = 0;
}

void YesSpell::on_draw(Draw& d) {
  using namespace shop;
  const int s = static_cast<int>(world().read(&QuesSpell::spell));
  if (s >= 0 && s < 6) {
    const SpellDef& def = spells()[static_cast<std::size_t>(s)];
    text(d, 360, 565, def.offer, style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle));
    dialog_price(d, 1, def.price);
  }
  draw_self(d);
}

void YesSpell::act() {
  World& w = world();
  // The spell is read from QuesSpell before that box is removed. The saves below run after a
  // refusal too.
  buy_spell(w, static_cast<int>(w.read(&QuesSpell::spell)));
  resume_shop_controls(w);
  remove_all<QuesSpell>(w);
  remove_all<NoSpell>(w);
  save0(w);
  save_gold(w);
  destroy();
}

void NoSpell::act() {
  World& w = world();
  resume_shop_controls(w);
  remove_all<QuesSpell>(w);
  remove_all<YesSpell>(w);
  destroy();
}

}  // namespace vm
