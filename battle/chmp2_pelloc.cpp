// The second ally, his bomb and its mark (see chmp2_pelloc.h).
#include "battle/chmp2_pelloc.h"

#include <string>

#include "battle/chmp2_pelloc_r.h"
#include "battle/ground_shadow.h"
#include "battle/hero_voice.h"
#include "state/game_access.h"

namespace vm {

// Runs the throw cycle and hands each bomb on to its blast. `step` counts through the wait and the
// attack pose, then restarts. A bomb creates its mark as it appears; on landing it creates the
// blast, then removes the mark and itself.
void Chmp2Pelloc::on_create() {
  x = kX;
  y = kY;
  idle();
}

void Chmp2Pelloc::idle() {
  show("chmp2_pelloc_idle" + std::to_string(static_cast<int>(game_state(*this).pelloc_skin)), 0.3);
}

void Chmp2Pelloc::on_update() {
  GameState& gs = game_state(*this);
  if (atk == 0) step += 1;
  // Compared with >= so that a period lowered mid-battle below the count still throws.
  if (!m_thrown && step >= gs.pelloc_apd) atk = 1;
  if (atk == 1) {
    show("chmp2_pelloc_attack", 0);
    frame = gs.pelloc_skin;
    world().create<Chmp2PellocBullet>(kX, kY);
    double f = gs.pelloc_skin;
    world().each<Chmp2PellocBullet>([f](Chmp2PellocBullet& b) { b.frame = f; });
    play_one_line(world(), snd::pelloc_voice(snd::AllyVoice::Battle));
    atk = 0;
    m_thrown = true;
  }
  // With a period of 100 the bomb leaves at step 100 and the count restarts at 107; `m_thrown`
  // blocks a second throw on the steps between.
  if (step >= gs.pelloc_apd + kPoseFrames) {
    idle();
    step = 0;
    m_thrown = false;
  }
}

void Chmp2Pelloc::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.5);
  draw_self(draw);
}

void Chmp2PellocBullet::on_create() {
  show("chmp2_pelloc_bullet", 0);
  frame = game_state(*this).pelloc_skin;
  world().create<Chmp2Screen>(Chmp2PellocR::kX, Chmp2PellocR::kY);
}

void Chmp2PellocBullet::on_update() {
  x -= 5;
  y -= 10;
  angle -= 5;
  // After 45 updates the bomb is at y 500, not yet below it; the 46th takes it to (420, 490), and
  // the blast opens at its own fixed point instead.
  if (y < kLandY) {
    world().create<Chmp2PellocR>(Chmp2PellocR::kX, Chmp2PellocR::kY);
    world().each<Chmp2Screen>([](Chmp2Screen& s) { s.destroy(); });
    destroy();
  }
}

void Chmp2Screen::on_create() {
  const GameState& gs = game_state(*this);
  show("chmp2_screen", 0);
  frame = gs.pelloc_skin;
  xscale = yscale = 3 + gs.pelloc_ground;
  tint = kBlack;
  alpha = 0.5;
}

}  // namespace vm
