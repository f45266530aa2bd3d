// The hero and his weapon (see kobbin.h).
#include "battle/kobbin.h"

#include "battle/chmp1_quessa.h"
#include "battle/chmp2_pelloc.h"
#include "battle/ground_shadow.h"
#include "battle/hero_voice.h"
#include "battle/tower.h"
#include "platform/draw.h"
#include "state/game_access.h"

namespace vm {

namespace {
double rest_frame(World& w) { return 2 * game_state(w).kbn_skin; }

bool owned(double skin) { return skin >= 0 && skin < 1000; }
}  // namespace

void set_hero_pose(World& world, bool attack) {
  double f = rest_frame(world) + (attack ? 1 : 0);
  world.each<Kobbin>([f](Kobbin& k) { k.frame = f; });
  world.each<Gun>([f](Gun& g) { g.frame = f; });
}

void Kobbin::on_create() {
  x = kX;
  y = kY;
  show("kobbin", 0);
  frame = rest_frame(world());
  set_timer(0, kFirstGoldSave);
  set_timer(1, kFirstMateSave);
  const GameState& gs = game_state(*this);
  if (owned(gs.quessa_skin)) world().create<Chmp1Quessa>(0, 0);
  if (owned(gs.pelloc_skin)) world().create<Chmp2Pelloc>(0, 0);
  if (gs.tower > 0) world().create<Tower>(0, 0);
  play_hero_voice(world(), snd::HeroVoice::Start);
}

void Kobbin::on_timer(int n) {
  if (n == 0) {
    // Inside a won run's outcome countdown the first-clear reward is already in the purse,
    // but the clear is still in memory only: the stage file goes first, so the currency file
    // never holds a reward whose clear is not on disk.
    if (game_state(*this).clear == 1) save_stage(world());
    save_gold(world());
    set_timer(0, kSavePeriod);
  } else if (n == 1) {
    save_mate(world());
    set_timer(1, kSavePeriod);
  }
}

void Kobbin::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.5);
  draw_self(draw);
}

void Gun::on_create() {
  x = kX;
  y = kY;
  show("gun", 0);
  frame = rest_frame(world());
  angle = 90;
}

}  // namespace vm
