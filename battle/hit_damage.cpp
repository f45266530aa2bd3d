// Damage of each source (see hit_damage.h).
#include "battle/hit_damage.h"

namespace vm::hit_damage {

// Any nonzero dragon_stage selects dragon_level.
double skill_level(const GameState& gs) { return gs.dragon_stage == 0 ? gs.monlv : gs.dragon_level; }

// A critical hit doubles only the base; the bonuses are added once.
double hero_shot(const GameState& gs, bool critical) {
  // With kb_atk_tt 100, item_pos0 0.5 and dragon_red 0, a normal hit deals 150 and a critical one
  // 250, not 300.
  return gs.kb_atk_tt * ((critical ? 2 : 1) + gs.item_pos0 + gs.dragon_red);
}
double quessa_shot(const GameState& gs) { return gs.quessa_atk * (1 + gs.item_pos2 + gs.dragon_red); }
// A tenth of the full shot, so item_pos2 and dragon_red carry over to the splinter.
double quessa_splinter(const GameState& gs) { return 0.1 * quessa_shot(gs); }
double pelloc_blast(const GameState& gs) { return gs.pelloc_atk * (1 + gs.item_pos3 + gs.dragon_cloud); }
double tower_shot(const GameState& gs) { return gs.tower_atk; }
double trap(const GameState& gs) { return gs.kb_mushroom_tt * (1 + gs.item_pos1 + gs.dragon_cloud); }
double spore(const GameState& gs) { return 0.1 * trap(gs); }
// The added 1 keeps level 0 dealing damage: 200 at level 0, 800 at level 3.
double beam(const GameState& gs) { return 200 * (1 + skill_level(gs)); }
double storm(const GameState& gs) { return 50 * (1 + skill_level(gs)); }
double quorl_burst(const GameState& gs) { return 10 * (1 + skill_level(gs)); }

}  // namespace vm::hit_damage
