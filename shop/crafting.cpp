/*
 * Shows the five material sets and trades a complete one for its reward. Pressing a row's item
 * opens the dialog with that row's index; a yes there comes back to material_yes, which checks the
 * stock, takes the materials and saves.
 */
#include "shop/crafting.h"

#include "game/sounds.h"
#include "shop/craft_dialog.h"
#include "shop/mimbo.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "state/game_access.h"

namespace vm {

// Answers 0 both for a finished craft and for an index outside 0 to 4, so 0 alone does not prove a
// craft; a refusal answers the number of the message shown.
int material_yes(World& w, int btn) {
  if (btn < 0 || btn > 4) return 0;
  GameState& gs = game_state(w);
  const shop::MaterialSetDef& set = shop::material_sets()[static_cast<std::size_t>(btn)];
  bool enough = true;
  // All counts are checked before any is taken, so a refusal costs nothing: with units at 10,
  // counts of 10, 10, 10 and 9 refuse.
  for (shop::Field f : set.counts) enough = enough && gs.*f >= set.units;
  int notice = 0;
  if (enough) {
    // A set with no charge field creates an entity instead; its materials are still taken below.
    if (set.charge) gs.*set.charge += 1;
    else w.create<MakezekEff1>(360, 560);
    for (shop::Field f : set.counts) gs.*f -= set.units;
    play_sound(w, snd::kPurchase);
  } else {
    notice = 16;
    show_message(w, notice);
    play_sound(w, snd::kShopRefusal);
  }
  save_mate(w);
  save_gold(w);
  return notice;
}

void MaterialItem::on_create() { look("shop_material_items", 2); }

void MaterialItem::act() {
  World& w = world();
  w.create<QuesMate>(360, 640);
  w.create<YesMate>(300, 690);
  // Must follow the creation of QuesMate, whose on_create sets btn to 0; write reaches only
  // existing members.
  w.write(&QuesMate::btn, static_cast<double>(face));
  save_mate(w);
}

void Material::on_create() { look("shop_materials", 4); }

void create_material_tab(World& w) {
  for (int i = 0; i < 5; ++i) w.create<MaterialItem>(140, 350 + 150.0 * i)->set_face(i);
  // Faces start at 4, four to a row: row 2, column 1 gets face 13 at (320, 635).
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) w.create<Material>(240 + 80.0 * c, 335 + 150.0 * r)->set_face(4 + 4 * r + c);
}

const std::vector<const KindInfo*>& material_tab_kinds() {
  static const std::vector<const KindInfo*> kinds = {&MaterialItem::info(), &Material::info()};
  return kinds;
}

void draw_material_tab(Draw& d, const GameState& gs) {
  using namespace shop;
  for (int s = 0; s < 5; ++s) row_panel(d, {82, 290 + 150.0 * s, 635, 430 + 150.0 * s});
  balances(d, gs);
  text(d, 360, 268, "Collect materials to make powerful weapons.", style(FontRole::Small, kYellow, HAlign::Center));
  text(d, 360, 1035, "All materials can be obtained at random by killing enemies.",
       style(FontRole::Small, kYellow, HAlign::Center));
  const TextStyle name = style(FontRole::Small, kYellow, HAlign::Center, VAlign::Middle, 15);
  const TextStyle count = style(FontRole::Small, kWhite, HAlign::Center, VAlign::Middle, 16);
  const TextStyle recipe = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Middle, 18);
  const TextStyle charges = style(FontRole::Headline, kCyan, HAlign::Center, VAlign::Middle, 30);
  for (int s = 0; s < 5; ++s) {
    const MaterialSetDef& set = material_sets()[static_cast<std::size_t>(s)];
    for (int p = 1; p <= 4; ++p) {
      // Gives 240, 320, 400 and 480, the columns where create_material_tab places the Material
      // entities; change both together.
      const double x = 160 + 80.0 * p;
      text(d, x, 385 + 150.0 * s, set.names[static_cast<std::size_t>(p - 1)], name);
      text(d, x, 368 + 150.0 * s, shown(gs.*set.counts[static_cast<std::size_t>(p - 1)]) + " / " + shown(set.units),
           count);
    }
    text(d, 90, 405 + 150.0 * s, set.recipe_line, recipe);
    if (set.charge) text(d, 570, 370 + 150.0 * s, shown(gs.*set.charge) + " ea", charges);
  }
}

}  // namespace vm
