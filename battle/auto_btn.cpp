// The auto-fire toggle (see auto_btn.h).
#include "battle/auto_btn.h"

#include "battle/bullet_sys.h"
#include "battle/hero_voice.h"
#include "battle/hpbody.h"
#include "battle/kb_bullet1.h"
#include "battle/kobbin.h"
#include "battle/target_choice.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

// The switch lives in the game state, not here: a press flips auto_btn, and creation, update and
// drawing each read it afresh, so a new toggle shows the setting already held.
void AutoBtn::on_create() {
  xscale = yscale = kScale;
  show("auto_btn", 0);
  frame = game_state(*this).auto_btn == 1 ? 1 : 0;
}

void AutoBtn::on_press(double, double) {
  GameState& gs = game_state(*this);
  gs.auto_btn = gs.auto_btn == 1 ? 0 : 1;
  play_sound(world(), snd::kSelect);
}

void AutoBtn::on_update() {
  GameState& gs = game_state(*this);
  if (gs.auto_btn != 1) {
    frame = 0;
    return;
  }
  frame = 1;
  step += 1;
  if (world().read(&Hpbody::kb_live) != 1) return;
  // step goes on counting while the hero is down, but this test is not reached then, so the one
  // start is kept until he stands.
  if (m_start.due(step, gs.kb_atkspd_tt)) gs.atk_kbn = 1;
  if (world().read(&BulletSys::delay_auto) == 1 && gs.atk_kbn == 1) {
    // With no target both flags stay set, and the shot leaves on the first update that finds one.
    if (std::optional<double> dir = hero_target(world())) {
      fire_aimed_shot(world(), *dir);
      gs.atk_kbn = 0;
      world().write(&BulletSys::delay_auto, 0.0);
      world().write(&BulletSys::atk_time, 0.0);
      set_timer(0, period_frames(gs.kb_atkspd_tt));
      set_timer(1, kPoseFrames);
    }
  }
}

// The switch is not checked here, so a cooldown begun before auto-fire went off still hands back
// both flags.
void AutoBtn::on_timer(int n) {
  if (n == 0) {
    world().write(&BulletSys::delay_auto, 1.0);
    game_state(*this).atk_kbn = 1;
  } else if (n == 1) {
    set_hero_pose(world(), false);
  }
}

void AutoBtn::on_draw(Draw& draw) {
  if (game_state(*this).auto_btn == 1)
    draw.sprite(PictureBook::game().get("auto_glow"), 0, x, y, 1.4, 1.4, -15);
  draw_self(draw);
}

}  // namespace vm
