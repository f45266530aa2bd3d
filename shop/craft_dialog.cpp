/*
 * Asks for confirmation before a material set is crafted. The shop controls stay suspended while
 * it is open; either answer resumes them and removes all three parts, but only yes crafts and
 * saves. The chosen set lives in QuesMate, which YesMate reads at each draw and when pressed.
 */
#include "shop/craft_dialog.h"

#include "game/sounds.h"
#include "shop/crafting.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "state/game_access.h"

namespace vm {

void QuesMate::on_create() {
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<NoMate>(420, 690);
  play_sound(w, snd::kSelect);
  btn = 0;
}

void YesMate::on_draw(Draw& d) {
  using namespace shop;
  const int code = static_cast<int>(world().read(&QuesMate::btn));
  if (code >= 0 && code < 5) {
    const MaterialSetDef& set = material_sets()[static_cast<std::size_t>(code)];
    text(d, 360, 565, std::string(set.first_text) + shown(set.units) + std::string(set.second_text),
         style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle));
  }
  draw_self(d);
}

void YesMate::act() {
  World& w = world();
  // Read before QuesMate is removed: with no member left, read answers 0, which is itself a valid
  // set.
  btn = w.read(&QuesMate::btn);
  material_yes(w, static_cast<int>(btn));
  resume_shop_controls(w);
  remove_all<QuesMate>(w);
  remove_all<NoMate>(w);
  save_gold(w);
  destroy();
}

void NoMate::act() {
  World& w = world();
  resume_shop_controls(w);
  remove_all<QuesMate>(w);
  remove_all<YesMate>(w);
  destroy();
}

}  // namespace vm
