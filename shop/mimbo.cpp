/*
 * Plays the Mimbo animation and pays out its Zek. MakezekEff1 counts updates and, when done,
 * creates MateBox, which takes over the touches and creates MateOk; MateOk rolls and grants the
 * amount as it is created, so pressing OK only closes the box and gives back what was held.
 * MateBox keeps the list of suspended handles, and MateOk reaches it through its box handle.
 */
#include "shop/mimbo.h"

#include "battle/result_pictures.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "shop/shop_cover.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/shop_voices.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

void MakezekEff1::on_create() {
  x = 360;
  y = 560;
  xscale = yscale = 3;
  show("shop_mimbo", 0.3);
  world().create<MakezekEff2>(360, 560);
  play_sound(world(), snd::kMimbo1);
  counter = 0;
}

void MakezekEff1::on_update() {
  angle -= 30;  // clockwise
  ++counter;
  if (counter == kGrowAt) {
    // Scale goes from 3 to 4 as the swirl layer is removed.
    xscale += 1;
    yscale += 1;
    play_sound(world(), snd::kMimbo2);
    remove_all<MakezekEff2>(world());
  }
  if (counter == kDoneAt) {
    world().create<MateBox>(x, y);
    destroy();
  }
}

void MakezekEff2::on_create() {
  x = 360;
  y = 560;
  xscale = yscale = 3;
  show("shop_mimbo_swirl", 0.3);
  alpha = 0.7;
}

void MakezekEff2::on_update() { angle += 30; }

void MateBox::on_create() {
  x = 360;
  y = 560;
  ShopDialogBox::on_create();
  show("shop_tall_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  m_held = suspend_other_dialogs(w, *this);
  for (Handle h : hold_screen_controls(w)) m_held.push_back(h);
  MateOk* ok = w.create<MateOk>(360, 710);
  // Set after creation, so MateOk::on_create cannot use it yet.
  ok->box = handle();
  play_sound(w, snd::kSelect);
  // Comes after MateOk is created, so the file includes the Zek just granted.
  save_gold(w);
}

void MateOk::on_create() {
  ShopOkButton::on_create();
  GameState& gs = game_state(*this);
  amount = static_cast<double>(random(world()).integer(shop::kMimboZekMin, shop::kMimboZekMax));
  gs.zek += amount;
  // The running total grows too; spending in lvmaxup lowers only zek.
  gs.tot_zek += amount;
}

void MateOk::on_draw(Draw& d) {
  using namespace shop;
  draw_result_face(d, kMimboFace, 360, 460);
  currency_icon(d, Currency::Zek, 300, 650, 48);
  text(d, 360, 590, "Mimbo made Zek.", style(FontRole::Story, kTan, HAlign::Center, VAlign::Middle));
  text(d, 380, 640, shown(amount), style(FontRole::Story, kTan, HAlign::Center, VAlign::Middle));
  draw_self(d);
}

void MateOk::act() {
  World& w = world();
  play_sound(w, shop::hero_victory_voice(static_cast<int>(game_state(w).kbn_skin), random(w)));
  Entity* b = w.peek(box);
  // Copied before the box is destroyed; if the box is already gone the list is empty and nothing
  // is resumed from it.
  std::vector<Handle> held = b ? static_cast<MateBox*>(b)->held() : std::vector<Handle>{};
  if (b) b->destroy();
  resume_handles(w, held);
  // Another dialog still standing keeps the shop's controls until it closes itself.
  if (!other_dialog_open(w, *this)) resume_shop_controls(w);
  destroy();
  save_gold(w);
}

void draw_result_face(Draw& d, int frame, double x, double y) {
  d.sprite(PictureBook::game().get(kResultFacesPicture), frame, x, y);
}

}  // namespace vm
