// The hunt controller.
#include "waves/dragon/stage_dragon.h"

#include "battle/clear.h"
#include "battle/commission.h"
#include "battle/monster.h"
#include "battle/start_banner.h"
#include "state/game_access.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_stop.h"
#include "waves/time_bar.h"

namespace vm::waves {

void StageDragon::on_create() {
  GameState& gs = game_state(*this);
  gs.nexus_max = 3;
  gs.nexus = 3;
  step = 0;
  step_draw_delay = kOutcomeFrames;
  world().create<Start>(x, y);
  world().create<DragonStop>(360, 550);
  gs.dragon_stage = 1;
  gs.dragon_kind = dragon_number(gs.dragon_count);
  Size gauge = health_gauge_size();
  time_w = gauge.w;
  time_h = gauge.h;
  alltime = time_max = kHuntWindow;
  time_real = kHuntWindow;
  m_dragons.assign({1001, 1002, 1003, 1004, 1005});
}

void StageDragon::on_update() {
  GameState& gs = game_state(*this);
  step += 1;
  if (time_real >= 0) time_real -= 1;
  if (step == 1) {
    const int kind = dragon_monster_kind(dragon_number(gs.dragon_kind));
    if (Entity* d = spawn_monster(world(), kind, kEntryX, kEntryY); d && d->alive()) {
      d->direction = 270;
      d->speed = kEntrySpeed;
      m_dragon = d->handle();
    }
  }
  if (m_outcome == 0) {
    watch_dragon();
    const bool present = m_dragons.any_exists(world());
    if (step >= kFirstTest && step <= kHuntWindow && !present) m_outcome = m_killed ? 1 : 2;
    else if (step > kHuntWindow && present) m_outcome = 2;
  }
  if (m_outcome != 0) settle();
}

void StageDragon::watch_dragon() {
  // A killed dragon stays on the field, dying, until its removal 15 frames later; one that
  // goes without having been seen dying (off the field, or through the hero's line while he
  // is down) was not killed.
  if (auto* d = dynamic_cast<Monster*>(world().get(m_dragon)); d && d->dying()) m_killed = true;
}

void StageDragon::settle() {
  GameState& gs = game_state(*this);
  gs.clear = m_outcome;
  step_draw_delay -= 1;
  const bool won = m_outcome == 1;
  // The kill is granted on the win's first frame: the buffs start counting down at once, and
  // a defeat that the hero's own countdown opens meanwhile leaves the grant standing.
  if (won && step_draw_delay == kOutcomeFrames - 1) grant_dragon_kill(gs);
  if (step_draw_delay != 0) return;
  world().create<Clear>(0, 0);
  // The pay comes after the result's save; the result writes the currency file again on the
  // next frame.
  if (won) {
    apply_hunt_pay(gs, draw_hunt_pay(gs.kb_lv, random(world())));
    world().create<Commission>(x, y);
  }
}

void StageDragon::on_draw(Draw& draw) { draw_time_bar(draw, time_w, time_h, time_real, time_max); }

}  // namespace vm::waves
