// The second ally's blast (see chmp2_pelloc_r.h).
#include "battle/chmp2_pelloc_r.h"

#include <string>

#include "battle/hero_voice.h"
#include "state/game_access.h"

namespace vm {

// Picks the blast's picture and size; the skin is tested from the highest threshold down, so skin
// 4 fails the first test and gets 1.
int pelloc_blast_picture(double pelloc_skin) {
  if (pelloc_skin >= 5) return 2;
  if (pelloc_skin >= 3) return 1;
  return 0;
}

void Chmp2PellocR::on_create() {
  const GameState& gs = game_state(*this);
  x = kX;
  y = kY;
  show("chmp2_pelloc_r" + std::to_string(pelloc_blast_picture(gs.pelloc_skin)), kAnimSpeed);
  // The mark uses the same factor, so both grow together with `pelloc_ground`.
  xscale = yscale = 3 + gs.pelloc_ground;
  play_sound(world(), snd::kBlast);
}

}  // namespace vm
