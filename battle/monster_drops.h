// The drops a monster pays when it is removed: `zek_plus`, a chance of a little Zek for a
// killed monster of the Zek-dropping kinds (then a material roll); `material_plus`, a chance
// of one crafting material at every removal, killed or not; and the final boss's own larger
// Zek drop, with no material.
#pragma once

namespace vm {

class Monster;

// What a kind pays at its removal.
enum class Drop {
  Material,         // a material roll
  ZekThenMaterial,  // the Zek roll (paid only for a kill), then a material roll
  Boss,             // the final boss's Zek roll of 3 or more; no material
  None,             // the dragons
};

void pay_drops(Monster& m, Drop drop);
void zek_plus(Monster& m);
void material_plus(Monster& m);
void boss_zek(Monster& m);

}  // namespace vm
