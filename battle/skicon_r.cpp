// The trap button, the field touch area and the no-charge toggle (see skicon_r.h).
#include "battle/skicon_r.h"

#include <cmath>

#include "battle/battle_period.h"
#include "battle/bullet_sys.h"
#include "battle/hero_voice.h"
#include "battle/kb_bullet1.h"
#include "battle/mushroom.h"
#include "platform/draw.h"
#include "state/game_access.h"

namespace vm {

namespace {
constexpr int kNoManaNotice = 10;    // "There is not enough Mana."
constexpr int kNoChargeNotice = 11;  // "There is not enough Trap."

// plant_step needs both flags at 1, so clearing them stops planting until the button is pressed
// again.
void end_trap_mode(World& w) {
  w.write(&SkiconR::delaysk, 0.0);
  w.write(&SkiconR::delaysk2, 0.0);
}
}  // namespace

void SkiconR::on_create() {
  x = kX;
  y = kY;
  xscale = yscale = kScale;
  show("skicon_r", 0);
  frame = kReadyFrame;
  world().create<Mrground>(Mrground::kLeft, Mrground::kTop);
  world().create<TransBtn>(TransBtn::kX, TransBtn::kY);
}

void SkiconR::on_update() {
  GameState& gs = game_state(*this);
  if (mana == 1) {
    // One update's share of a second, at 30 updates a second: a maximum of 100 with a share of
    // 0.03 gains 0.1 here. The flag drops once the maximum is reached, and the test below raises
    // it again as soon as mana is spent.
    gs.kb_mana += gs.kb_mana_tt * gs.kb_manain_tt / 30;
    if (gs.kb_mana >= gs.kb_mana_tt) mana = 0;
  }
  if (gs.kb_mana < gs.kb_mana_tt) mana = 1;
  // With a maximum of 3.5 the counter runs up to 3 charges and then holds its value, so progress
  // made before the stock filled is kept for the next recharge.
  if (gs.kb_mushquantity < std::floor(gs.kb_mushquantitymax)) gs.step += 1;
  if (gs.step >= gs.kb_delaysk_tt) {
    gs.kb_mushquantity += 1;
    atk_time = 0;
    gs.step = 0;
  }
  // Grey for the same two wants that make plant_step refuse: no charge, or less mana than a trap
  // costs.
  frame = gs.kb_mushquantity <= 0 || gs.kb_mushmana > gs.kb_mana ? kGreyFrame : kReadyFrame;
}

void SkiconR::on_press(double, double) {
  // The sound plays only when trap mode is entered, not on presses while it is already on.
  if (delaysk == 0) play_sound(world(), snd::kTrapMode);
  delaysk = 1;
  delaysk2 = 1;
  // Holds back the hero's tap shots during trap mode, as fire_step needs delay2 at 1. plant_step
  // sets it to 1 again where it ends the mode.
  world().write(&BulletSys::delay2, 0.0);
}

void SkiconR::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  // The bar's counter runs in the drawing, from the button's creation.
  if (gs.kb_mushquantity < gs.kb_mushquantitymax) atk_time += 1;
  double period = gs.kb_delaysk_tt;
  // A period of 0 draws a full bar instead of dividing by zero.
  draw_button_bar(draw, outline(), 30, 10, period > 0 ? atk_time / period : 1, {0, 128, 0, 255});
  draw_self(draw);
}

void Mrground::on_create() {
  show("touch_area", 0);
  x = kLeft;
  y = kTop;
  // Gives 70 across and 78 down, which spans the field for a picture 10 px square.
  xscale = (kRight - kLeft) / 10;
  yscale = (kBottom - kTop) / 10;
}

// Firing must come before planting. A refused planting can set the firing flags back to 1, and in
// the other order the same tap would then also fire a shot.
void Mrground::on_press(double tx, double ty) {
  fire_step(tx, ty);
  plant_step(tx, ty);
}

void Mrground::fire_step(double tx, double ty) {
  GameState& gs = game_state(*this);
  World& w = world();
  if (gs.auto_btn != 0) return;
  // All three flags must be 1. A shot clears delay and delay_auto until timer 0 restores them
  // after the attack period, while delay2 belongs to trap mode and is left alone.
  if (w.read(&BulletSys::delay) != 1 || w.read(&BulletSys::delay2) != 1 ||
      w.read(&BulletSys::delay_auto) != 1)
    return;
  w.effects().add(EffectKind::Ring, EffectSize::Medium, tx + 10, ty - 5, {128, 128, 128, 255},
                  false);
  fire_tap_shot(w, tx, ty);
  w.write(&BulletSys::delay, 0.0);
  w.write(&BulletSys::delay_auto, 0.0);
  w.write(&BulletSys::atk_time, 0.0);
  set_timer(0, period_frames(gs.kb_atkspd_tt));
}

void Mrground::plant_step(double tx, double ty) {
  GameState& gs = game_state(*this);
  World& w = world();
  if (w.read(&SkiconR::delaysk) != 1 || w.read(&SkiconR::delaysk2) != 1) return;
  if (gs.kb_mushquantity >= 1 && gs.kb_mana >= gs.kb_mushmana) {
    // A tap during the lock is dropped silently, before any mana or charge is taken.
    if (w.read(&SkiconR::delay_auto) != 1) return;
    w.create<Mushroom>(tx, ty);
    w.create<Mushroom1>(tx, ty);
    gs.kb_mana -= gs.kb_mushmana;
    gs.kb_mushquantity -= 1;
    // Skin 8 speaks a trap line of its own in place of the trap sound.
    if (play_hero_voice(w, snd::HeroVoice::Trap).empty()) play_sound(w, snd::kTrap);
    w.write(&SkiconR::delay_auto, 0.0);
    set_timer(2, kPlantLock);
  } else if (gs.kb_mushquantity >= 1) {
    play_sound(w, snd::kRefusal);
    show_message(w, kNoManaNotice);
    // Want of mana ends trap mode whatever the toggle says, and firing is free again from the next
    // tap.
    end_trap_mode(w);
    w.write(&BulletSys::delay, 1.0);
    w.write(&BulletSys::delay2, 1.0);
    w.write(&BulletSys::delay_auto, 1.0);
  } else {
    play_sound(w, snd::kRefusal);
    show_message(w, kNoChargeNotice);
    // With the toggle off, trap mode stays on, so each further tap repeats the notice until a
    // charge comes back.
    if (gs.trans == 1) {
      end_trap_mode(w);
      w.write(&BulletSys::delay, 1.0);
      w.write(&BulletSys::delay2, 1.0);
    }
  }
}

// Timer 0 ends the wait between shots and timer 2 the planting lock; separate numbers let both run
// at once.
void Mrground::on_timer(int n) {
  if (n == 0) {
    world().write(&BulletSys::delay_auto, 1.0);
    world().write(&BulletSys::delay, 1.0);
  } else if (n == 2) {
    world().write(&SkiconR::delay_auto, 1.0);
  }
}

void TransBtn::on_create() {
  show("trans_btn", 0);
  anim_speed = 0;
  frame = game_state(*this).trans == 1 ? 1 : 0;
}

void TransBtn::on_update() { frame = game_state(*this).trans == 1 ? 1 : 0; }

void TransBtn::on_press(double, double) {
  GameState& gs = game_state(*this);
  // Any value other than 1 counts as off and becomes 1.
  gs.trans = gs.trans == 1 ? 0 : 1;
  play_sound(world(), snd::kSelect);
}

}  // namespace vm
