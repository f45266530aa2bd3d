// The pause panel and its close set.
#include "battle/stop_box.h"

#include "battle/battle_audio.h"
#include "battle/clear_buttons.h"
#include "battle/dialog_backdrop.h"
#include "battle/pause_controls.h"
#include "battle/pause_pictures.h"
#include "battle/stop_btn.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "shop/point_menu.h"
#include "state/game_access.h"

namespace vm {

void remove_every(World& w, const KindInfo& kind) {
  for (Entity* e : w.members(kind)) e->destroy();
}

void remove_pause_panel(World& w) {
  for (const KindInfo* k : {&Exit2::info(), &PointMenu::info(), &ClearBtnMenu::info(), &ClearBtnRe::info(),
                            &ClearBtnNext::info(), &StopBox::info(), &Sound::info(), &Bgm::info(), &Save::info(),
                            &GameendBtn::info()})
    remove_every(w, *k);
}

void return_from_pause_panel(World& w) {
  w.resume_all();
  remove_pause_panel(w);
  w.write(&StopBtn::pause, 0.0);
  resume_field_sound(w);
}

void StopBox::on_create() {
  m_still = capture_modal_still(world());
  // Over the still picture only the panel's controls take a touch, also when the hunt runs
  // on beneath an open panel.
  covers_screen = true;
  x = 360;
  y = 560;
  picture = &PictureBook::game().get(kPauseBoardPicture);
  frame = game_state(*this).dragon_stage == 0 ? 0 : 1;  // a hunt's panel has no next-stage button
  anim_speed = 0;
  World& w = world();
  w.create<Exit2>(518, 353);
  w.create<PointMenu>(360, 750);
  w.create<ClearBtnMenu>(250, 655);
  w.create<ClearBtnRe>(360, 655);
  if (game_state(*this).dragon_stage == 0) w.create<ClearBtnNext>(470, 655);
  w.create<Sound>(250, 540);
  w.create<Bgm>(250, 430);
  w.create<Save>(360, 430)->set_face(Save::kBackup);
  w.create<Save>(470, 430)->set_face(Save::kRestore);
  w.create<GameendBtn>(420, 540);
  // Paused inside a won run's outcome countdown, the stage's progress (and, on a first clear,
  // the reward the currency file is about to hold) is in memory only; the stage file goes
  // first, so a game ended while paused, or left through the panel, never boots with the
  // reward and without the clear.
  if (game_state(*this).clear == 1) save_stage(w);
  save0(w);
  save_gold(w);
  save_mate(w);
}

void StopBox::on_draw(Draw& draw) {
  draw_modal_backdrop(draw, m_still.get(), {20, 35, 38, 255});
  draw_self(draw);
}

void StopBox::on_destroy() { m_still.reset(); }

}  // namespace vm
