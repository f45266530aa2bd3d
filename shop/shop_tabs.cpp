/*
 * Runs the shop's tab buttons as a group in which turning one on turns the others off. ShopTab
 * holds the switching logic, and each numbered tab supplies its list of kinds, its creation
 * routine and its panel through virtual calls that forward to the module for that tab. The on
 * state lives in btn, which on_draw reads to decide whether the panel shows.
 */
#include "shop/shop_tabs.h"

#include "game/sounds.h"
#include "platform/picture_book.h"
#include "shop/crafting.h"
#include "shop/gold_items.h"
#include "shop/skins.h"
#include "shop/stat_points.h"
#include "shop/zek_purchases.h"
#include "state/game_access.h"

namespace vm {

// The derived constructor has already set m_number, so off_face gives this tab's own face.
void ShopTab::on_create() {
  look("shop_tabs", off_face());
  btn = 0;
}

void ShopTab::pressed() { play_sound(world(), snd::kSelect); }

// The result is a reference, so the empty list must outlive the call.
const std::vector<const KindInfo*>& ShopTab::content() const {
  static const std::vector<const KindInfo*> none;
  return none;
}

void ShopTab::remove_content() {
  for (const KindInfo* k : content()) remove_all(world(), *k);
}

void ShopTab::on_release(double, double) {
  // A tab acts on any release over it, wherever the touch began.
  xscale = yscale = 1;
  // Flips the state before anything else, so a second release on the same tab closes it.
  btn = btn == 1 ? 0 : 1;
  if (btn == 1) {
    set_face(on_face());
    world().each<ShopTab>([this](ShopTab& t) {
      if (&t != this) t.set_face(t.off_face());
    });
    // Own content is made before the others' is removed, and removal goes by kind, so two tabs
    // must not list the same kind or the new members would go too.
    create_content();
    world().each<ShopTab>([this](ShopTab& t) {
      if (&t == this) return;
      t.remove_content();
      t.btn = 0;
    });
  } else {
    remove_content();
    set_face(off_face());
  }
}

// The panel goes first so that the button is painted over it.
void ShopTab::on_draw(Draw& d) {
  if (btn == 1) draw_panel(d);
  draw_self(d);
}

// The three saves run whenever this tab is created, after the common setup.
void Shop1::on_create() {
  ShopTab::on_create();
  World& w = world();
  save_gold(w);
  save0(w);
  save_mate(w);
}

// The backdrop is drawn whether the tab is on or off, and before the base draw, which would
// otherwise be covered.
void Shop1::on_draw(Draw& d) {
  PictureBook& book = PictureBook::game();
  d.sprite(book.get("shop_backdrop"), 0, 360, 640);
  d.sprite(book.get("shop_backdrop_frame"), 0, 360, 640);
  ShopTab::on_draw(d);
}

const std::vector<const KindInfo*>& Shop1::content() const { return stat_tab_kinds(); }
void Shop1::create_content() { create_stat_tab(world()); }
void Shop1::draw_panel(Draw& d) { draw_stat_tab(d, game_state(*this)); }

const std::vector<const KindInfo*>& Shop2::content() const { return item_tab_kinds(); }
void Shop2::create_content() { create_item_tab(world()); }
void Shop2::draw_panel(Draw& d) { draw_item_tab(d, game_state(*this)); }

const std::vector<const KindInfo*>& Shop3::content() const { return zek_tab_kinds(); }
void Shop3::create_content() { create_zek_tab(world()); }
void Shop3::draw_panel(Draw& d) { draw_zek_tab(d, game_state(*this)); }

const std::vector<const KindInfo*>& Shop4::content() const { return skin_tab_kinds(); }
void Shop4::create_content() { create_skin_tab(world()); }
void Shop4::draw_panel(Draw& d) { draw_skin_tab(d, game_state(*this)); }

const std::vector<const KindInfo*>& Shop5::content() const { return material_tab_kinds(); }
void Shop5::create_content() { create_material_tab(world()); }
void Shop5::draw_panel(Draw& d) { draw_material_tab(d, game_state(*this)); }

// Works from the kind lists without needing the tabs to exist, and leaves their btn and faces
// alone. A new tab's list must be added here.
void remove_all_tab_content(World& w) {
  for (const auto* kinds : {&stat_tab_kinds(), &item_tab_kinds(), &zek_tab_kinds(), &skin_tab_kinds(),
                            &material_tab_kinds()})
    for (const KindInfo* k : *kinds) remove_all(w, *k);
}

}  // namespace vm
