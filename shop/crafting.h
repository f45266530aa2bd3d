// The material tab: five crafting rows (MaterialItem, face = set 0 to 4) that open the
// crafting dialog (craft_dialog.h), the twenty material icons (Material, faces 4 to 23, no
// action), the recipe lines and the counts. material_yes crafts one charge of a skill, or
// feeds the Mimbo (mimbo.h), from the same number of each of a set's four materials.
#pragma once

#include <vector>

#include "shop/shop_controls.h"

namespace vm {

struct GameState;

// Crafts set `btn` (0 the Mimbo, 1 Beam, 2 Storm, 3 Entropy Field, 4 Quorl Portal) or refuses
// with notice 16 when any of its materials is short; then writes the materials and currency
// files. Answers the notice, 0 on a craft.
int material_yes(World& w, int btn);

class MaterialItem final : public Kind<MaterialItem, ShopControl> {
 public:
  static constexpr std::string_view kName = "MaterialItem";
  void on_create() override;

 protected:
  void act() override;
};

class Material final : public Kind<Material, ShopControl> {
 public:
  static constexpr std::string_view kName = "Material";
  void on_create() override;
};

void create_material_tab(World& w);
const std::vector<const KindInfo*>& material_tab_kinds();
void draw_material_tab(Draw& d, const GameState& gs);

}  // namespace vm
