// The crafted-skill buttons (see skill_buttons.h).
#include "battle/skill_buttons.h"

#include "battle/beam.h"
#include "battle/hero_voice.h"
#include "battle/move.h"
#include "battle/quorl.h"
#include "battle/storm.h"
#include "state/game_access.h"

namespace vm {

void SkillButton::on_create() {
  recipes = shop::material();
  show("skill_button", 0);
  frame = face();
  alpha = 0.8;
  visible = charges(game_state(*this)) > 0;
}

void SkillButton::on_update() {
  visible = charges(game_state(*this)) > 0;
  // Runs even while the button is hidden: a storm started with the last charge hides its button at
  // 0 charges, yet its bolts must go on falling.
  tick();
}

void SkillButton::on_press(double, double) {
  // Each press moves the scale a third of the way to 0.9, so from 1 to about 0.967; a release
  // anywhere puts it back to 1.
  xscale += (0.9 - xscale) / 3.0;
  yscale += (0.9 - yscale) / 3.0;
  if (!visible) return;
  play_sound(world(), snd::kSelect);
  pressed();
}

void SkillButton::on_release_anywhere(double, double) { xscale = yscale = 1; }

double MaterialBeam::charges(const GameState& gs) const { return gs.beam; }

// The beam starts on release, not on press. No charge is taken here, and running keeps a second
// BeamTouch from being created.
void MaterialBeam::on_release(double, double) {
  if (game_state(*this).beam > 0 && running == 0) {
    world().create<BeamTouch>(0, 0);
    running = 1;
  }
}

double MaterialStorm::charges(const GameState& gs) const { return gs.storm; }

void MaterialStorm::pressed() {
  GameState& gs = game_state(*this);
  if (gs.storm <= 0 || running != 0) return;
  gs.storm -= 1;
  // tick counts step even between storms, so it is set to 0 here for the first bolt to fall a
  // whole kEvery after the press.
  step = 0;
  running = 1;
  save_mate(world());
}

void MaterialStorm::tick() {
  step += 1;
  if (running == 0) return;
  if (static_cast<long long>(step) % kEvery == 0) {
    double column = 40.0 * static_cast<double>(random(world()).integer(2, 16));
    Storm* bolt = world().create<Storm>(column, Storm::kTop);
    bolt->direction = 270;
    bolt->speed = Storm::kSpeed;
  }
  if (step > kLength) running = 0;  // over on the update after the last bolt
}

double MaterialMove::charges(const GameState& gs) const { return gs.move; }

void MaterialMove::pressed() {
  GameState& gs = game_state(*this);
  // The lock is slow in the game state, not a flag of the button: while it is not 0, a press costs
  // nothing and creates nothing.
  if (gs.move <= 0 || gs.slow != 0) return;
  gs.slow = 1;
  gs.move -= 1;
  world().create<Move>(Move::kX, Move::kY);
  save_mate(world());
}

// Stops the field's looping sound once slow is back at 0. The slow test comes first, so the audio
// is left alone while the effect lasts.
void MaterialMove::tick() {
  if (game_state(*this).slow != 0 || !world().has_services()) return;
  Audio& audio = world().services().audio();
  if (audio.is_playing(snd::kFieldLoop)) audio.stop(snd::kFieldLoop);
}

// Stops the loop whatever slow is, so that a field still active when the screen ends does not
// leave its sound playing.
void MaterialMove::on_screen_end() {
  if (world().has_services()) world().services().audio().stop(snd::kFieldLoop);
}

double MaterialQuorl::charges(const GameState& gs) const { return gs.quorl; }

void MaterialQuorl::pressed() {
  GameState& gs = game_state(*this);
  if (gs.quorl <= 0 || running != 0) return;
  gs.quorl -= 1;
  world().create<Quorl>(Quorl::kX, Quorl::kY);
  // Stays 1 until the portal closes and Quorl::on_update writes 0, so one portal at a time comes
  // from this button.
  running = 1;
  save_mate(world());
}

}  // namespace vm
