// Monster drops (see monster_drops.h).
#include "battle/monster_drops.h"

#include <array>

#include "battle/floating_number.h"
#include "battle/monster.h"
#include "state/game_access.h"

namespace vm {

namespace {

// The drop test: a killed monster whose own roll is within the chance (50, 90 with the boost).
bool drop_due(const Monster& m) {
  const GameState& gs = game_state(m);
  // zek_step must still be 1, so a monster that has already paid cannot pass again. The comparison
  // includes equality: with a summed chance of 50, a roll of 50 pays and 51 does not.
  return m.zek_step == 1 && m.monhp <= 0 && gs.zek_per + gs.zek_per_item >= m.zek_per;
}

// Credits both the spendable and the running total. zek_add is overwritten, not summed, and
// clearing zek_step makes drop_due fail from here on.
void pay_zek(Monster& m, double amount) {
  GameState& gs = game_state(m);
  m.world().create<ZekDrop>(m.x, m.y);
  gs.zek += amount;
  gs.tot_zek += amount;
  gs.zek_add = amount;
  m.zek_step = 0;
}

// Material counters by roll 1..20: the Mimbo, Beam, Storm, Entropy Field and Quorl sets.
constexpr std::array<double GameState::*, 20> kMaterials = {
    &GameState::makezek1, &GameState::makezek2, &GameState::makezek3, &GameState::makezek4,
    &GameState::beam1,    &GameState::beam2,    &GameState::beam3,    &GameState::beam4,
    &GameState::storm1,   &GameState::storm2,   &GameState::storm3,   &GameState::storm4,
    &GameState::move1,    &GameState::move2,    &GameState::move3,    &GameState::move4,
    &GameState::quorl1,   &GameState::quorl2,   &GameState::quorl3,   &GameState::quorl4,
};

}  // namespace

// The material roll sits outside the test, so it happens even when no Zek is due.
void zek_plus(Monster& m) {
  if (drop_due(m)) {
    Random& r = random(m.world());
    const bool boost = game_state(m).item_zek_time > 0;
    // Repeated entries act as weights: seven 1s and three 2s normally; four 1s, five 2s and one 3
    // with the boost.
    const int amount = boost ? r.choose({1, 2, 2, 1, 3, 1, 2, 2, 1, 2}) : r.choose({1, 1, 2, 1, 2, 1, 2, 1, 1, 1});
    pay_zek(m, amount);
  }
  material_plus(m);
}

void material_plus(Monster& m) {
  // Roll 0 pays nothing and must return before the lookup. Roll 1 reads index 0 (makezek1) and
  // roll 20 index 19 (quorl4), so the upper bound must match the size of kMaterials.
  const long long roll = random(m.world()).integer(0, 20);
  if (roll == 0) return;
  game_state(m).*kMaterials[static_cast<std::size_t>(roll - 1)] += 1;
}

void boss_zek(Monster& m) {
  if (!drop_due(m)) return;
  const bool boost = game_state(m).item_zek_time > 0;
  // The boosted list holds nine 3s, one 4 and one 5; without the boost no random number is drawn.
  const int amount = boost ? random(m.world()).choose({3, 3, 4, 3, 3, 3, 5, 3, 3, 3, 3}) : 3;
  pay_zek(m, amount);
}

void pay_drops(Monster& m, Drop drop) {
  switch (drop) {
    case Drop::Material:
      material_plus(m);
      break;
    // zek_plus makes the material roll itself; a further material_plus here would roll twice.
    case Drop::ZekThenMaterial:
      zek_plus(m);
      break;
    case Drop::Boss:
      boss_zek(m);
      break;
    case Drop::None:
      break;
  }
}

}  // namespace vm
