// The kill reward (see kill_reward.h).
#include "battle/kill_reward.h"

#include "battle/floating_number.h"
#include "battle/lveff.h"
#include "battle/monster.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void KillReward::pay(Monster& m, const std::optional<Color>& smoke) {
  World& w = m.world();
  GameState& gs = game_state(w);
  m.m_dying = true;
  if (m.mondmag) m.show(*m.mondmag, 0.1);
  if (smoke) w.effects().add(EffectKind::Smoke, EffectSize::Large, m.x, m.y, *smoke, false);

  // The boosts add up before they multiply: 0.5 and 0.2 give 1.7 times the gold, not 1.8.
  const double gold = m.mongold * (1 + gs.gold_item + gs.dragon_moun);
  gs.gold += gold;
  const double exp = m.monexp * (1 + gs.exp_item + gs.dragon_ocean);
  gs.kb_exp += exp;
  // One level at most, whatever the surplus; the surplus carries over.
  if (gs.kb_lv < gs.kb_lvmax && gs.kb_exp >= gs.kb_expmax) {
    w.create<Lveff>(m.x, m.y);
    gs.kb_lv += 1;
    gs.state_point += 1;
    // With 130 experience against a need of 100, 30 carries over; if that already covers the next
    // level, it waits for the next kill.
    gs.kb_exp_over = gs.kb_exp - gs.kb_expmax;
    gs.kb_exp = gs.kb_exp_over;
    gs.kb_exp_over = 0;
  }
  // This must follow the level change, so that the need belongs to the new level. At the top level
  // the experience is then held at 0, dropping any surplus.
  gs.kb_expmax = exp_for_level(gs.kb_lv);
  if (gs.kb_lv == gs.kb_lvmax) gs.kb_exp = 0;

  w.create<GoldEf>(m.x, m.y - 50);
  w.create<Gold>(m.x, m.y - 50);
  gs.mongold = gold;
  gs.tot_gold += gold;
  gs.tot_exp += exp;
  gs.tot_mon += 1;
  m.set_timer(Monster::kRemoval, Monster::kDyingFrames);
}

}  // namespace vm
