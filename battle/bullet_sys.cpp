// The attack button and its ring (see bullet_sys.h).
#include "battle/bullet_sys.h"

#include "battle/auto_btn.h"
#include "battle/battle_period.h"
#include "battle/hero_voice.h"
#include "battle/kb_bullet1.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "battle/target_choice.h"
#include "platform/draw.h"
#include "state/game_access.h"

namespace vm {

// Turns a press of the attack button into one aimed shot and draws the button's cooldown bar. A
// press must find the start lock `step` at 0 and the flags `delay`, `delay_auto` and `delay2` at
// 1. The update counts the lock down, the timers raise the first two flags, and a release on the
// button raises the third. The bar's counter advances in the drawing, not in the update.
void draw_button_bar(Draw& draw, const Rect& r, double left, double right, double fraction,
                     Color full) {
  Rect bar{r.x1 + left, r.y1 - 15, r.x2 - right, r.y1 - 10};
  draw.health_bar(bar, std::clamp(fraction, 0.0, 1.0), {128, 128, 128, 255}, full, kBlack,
                  Color{64, 64, 64, 255});
}

void BulletSys::on_create() {
  x = kX;
  y = kY;
  xscale = yscale = kScale;
  show("bullet_sys", 0);
  frame = kReadyFrame;
  set_timer(0, kFirstPermission);
  world().create<AtkBtnEff>(kX, kY);
  world().create<AutoBtn>(AutoBtn::kX, AutoBtn::kY);
}

void BulletSys::on_update() {
  if (step > 0) step -= 1;
  frame = delay_auto == 1 ? kReadyFrame : kCoolingFrame;
  double ring_x = world().read(&SkiconR::delaysk) == 0 ? kX : SkiconR::kX;
  world().each<AtkBtnEff>([ring_x](AtkBtnEff& r) { r.x = ring_x; });
}

void BulletSys::on_press(double, double) {
  GameState& gs = game_state(*this);
  gs.auto_btn = 0;
  if (delay2 == 0) play_sound(world(), snd::kSelect);
  world().write(&SkiconR::delaysk, 0.0);
  world().write(&SkiconR::delaysk2, 0.0);
  // The first press after trap mode finds `delay2` at 0, so it only plays the sound and leaves
  // that mode; its release sets `delay2` to 1 and the next press can fire.
  if (step == 0 && delay == 1 && delay_auto == 1 && delay2 == 1) {
    if (std::optional<double> dir = hero_target(world())) {
      fire_aimed_shot(world(), *dir);
      delay_auto = 0;
      atk_time = 0;
      set_timer(1, period_frames(gs.kb_atkspd_tt));
    }
    set_timer(0, period_frames(gs.kb_atkspd_tt));
  }
}

void BulletSys::on_release(double, double) { delay2 = 1; }

void BulletSys::on_release_anywhere(double, double) { set_hero_pose(world(), false); }

void BulletSys::on_timer(int n) {
  if (n == 0) delay = 1;
  if (n == 1) delay_auto = 1;
}

void BulletSys::on_draw(Draw& draw) {
  double period = game_state(*this).kb_atkspd_tt;
  // The bar's counter runs in the drawing: it shows the cooldown as drawn.
  if (delay_auto == 0)
    atk_time += 1;
  else
    atk_time = period;
  // With a period of 40 and a count of 10 the bar is a quarter full; a period of 0 draws it full
  // instead of dividing by zero.
  draw_button_bar(draw, outline(), 10, 30, period > 0 ? atk_time / period : 1, {0, 255, 255, 255});
  draw_self(draw);
}

void AtkBtnEff::on_create() {
  y = BulletSys::kY;
  xscale = yscale = BulletSys::kScale;
  show("atk_btn_eff", 0);
}

}  // namespace vm
