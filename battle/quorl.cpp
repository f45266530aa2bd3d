// The portal and its spawn pulse (see quorl.h).
#include "battle/quorl.h"

#include "battle/ground_shadow.h"
#include "battle/hero_voice.h"
#include "battle/quorler.h"
#include "battle/skill_buttons.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

// Works on the rounded hundredths, so adding 0.01 repeatedly gathers no error and the limits are
// met exactly. Growing from 1.19 gives h = 120, which turns the pulse, and the next call gives
// 119; a full swing up and down takes 40 calls.
void Pulse::advance() {
  // Counted in hundredths so that the turns come exactly at 1 and 1.2.
  long long h = std::llround(scale * 100) + (growing ? 1 : -1);
  if (h >= 120) growing = false;
  if (h <= 100) growing = true;
  scale = static_cast<double>(h) / 100;
}

void Quorl::on_create() {
  show("quorl", 0);
  play_sound(world(), snd::kPortalOpen);
}

void Quorl::on_update() {
  m_pulse.advance();
  xscale = yscale = m_pulse.scale;
  step += 1;
  if (static_cast<long long>(step) % kEvery == 0 && step <= kLength) {
    double column = 40.0 * static_cast<double>(random(world()).integer(2, 16));
    Quorler* q = world().create<Quorler>(column, kY);
    q->direction = 90;
    q->speed = Quorler::kSpeed;
    world().create<QuorlEff>(x, y);
  }
  // At step 1201 the portal sets the button's running back to 0. MaterialQuorl::pressed refuses
  // while it is not 0, so without this write no second portal could be opened.
  if (step > kLength) {
    world().write(&MaterialQuorl::running, 0.0);
    destroy();
  }
}

void Quorl::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.5);
  draw.sprite(PictureBook::game().get("quorl_glow"), 0, x, y, 1.5, 1.5, -20);
  draw_self(draw);
}

void QuorlEff::on_create() {
  show("quorl_eff", 0);
  set_timer(0, kLife);
}

void QuorlEff::on_update() {
  angle += 30;
  m_pulse.advance();
  xscale = yscale = m_pulse.scale;
}

}  // namespace vm
