/*
 * Runs the skin dialog from opening to answer. Ques suspends the shop controls and creates No,
 * while the tile that opened it adds the matching Yes and then stores a code in Ques. Yes reads
 * that code on each draw to word the offer, and once more to act on it. Either answer resumes the
 * controls and removes all three parts.
 */
#include "shop/skin_dialog.h"

#include "game/sounds.h"
#include "shop/shop_text.h"
#include "shop/skin_looks.h"
#include "shop/skins.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

using shop::SkinSet;

namespace {

int code_of(const World& w, SkinSet set) {
  switch (set) {
    case SkinSet::Hero: return static_cast<int>(w.read(&Ques::kbn_skin_message));
    case SkinSet::Quessa: return static_cast<int>(w.read(&Ques::quessa_skin_message, 10000.0));
    case SkinSet::Pelloc: return static_cast<int>(w.read(&Ques::pelloc_skin_message, 10000.0));
  }
  return 0;
}

}  // namespace

void Ques::on_create() {
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<No>(420, 690);
  play_sound(w, snd::kSelect);
  // These defaults are overwritten by the tile, which must therefore write its code after creating
  // the box.
  kbn_skin_message = 0;
  quessa_skin_message = 10000;
  pelloc_skin_message = 10000;
}

void SkinYes::act() {
  World& w = world();
  // The code lives in Ques, so the answer has to come before Ques is removed. The saves follow it
  // so that they include the change.
  skin_answer(w, set(), code_of(w, set()));
  resume_shop_controls(w);
  remove_all<Ques>(w);
  remove_all<No>(w);
  save0(w);
  save_gold(w);
  destroy();
}

void SkinYes::on_draw(Draw& d) {
  using namespace shop;
  const int code = code_of(world(), set());
  const SkinSetDef& def = skin_set(set());
  const TextStyle st = style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle);
  if (code >= 0 && code < def.count) {
    if (code == 0) text(d, 360, 600, "Change to classic skin.", st);
    else
      text(d, 360, 600,
           "Change to " + std::string(skin_looks(set())[static_cast<std::size_t>(code)].name) + " skin.", st);
  } else if (code >= 101 && code - 100 < def.count) {
    // Codes above 100 offer a purchase: 103 reads row 3. Row 0 is never offered, as the range
    // starts at 101.
    const SkinRow& row = def.rows[static_cast<std::size_t>(code - 100)];
    text(d, 360, 565, "Buy Skin.", st);
    switch (set()) {
      case SkinSet::Hero:
        text(d, 360, 600, "Atk + " + shown(row.first) + " Spl + " + shown(row.second), st);
        break;
      case SkinSet::Quessa:
        text(d, 360, 600, "Atk + " + shown(row.first) + " Spd + " + shown(row.second / 30), st);
        break;
      case SkinSet::Pelloc:
        // The second figure is in frames, 30 to a second, so 15 reads as 0.50s.
        text(d, 360, 590, "Spl + " + shown(row.first) + " Cool - " + shown(row.second / 30) + "s", st);
        text(d, 360, 615, "Range + " + shown(kZekPellocGround), st);
        break;
    }
    dialog_price(d, 1, row.price);
  } else if (code == static_cast<int>(kNotOwned)) {
    text(d, 360, 565, "You need to buy a champion.", st);
    text(d, 360, 600, set() == SkinSet::Quessa ? "Save Quessa." : "Save Pelloc.", st);
  }
  draw_self(d);
}

void No::act() {
  World& w = world();
  resume_shop_controls(w);
  remove_all<Ques>(w);
  remove_all<SkinYes>(w);
  destroy();
}

}  // namespace vm
