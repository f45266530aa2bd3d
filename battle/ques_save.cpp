// The backup dialog.
#include "battle/ques_save.h"

#include "battle/dialog_pictures.h"
#include "battle/stop_box.h"
#include "frontend/quit_dialog.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/backup.h"
#include "state/game_access.h"

namespace vm {

// The backdrop comes first because its creation handler suspends every entity then present, so the
// two buttons created after it stay live. The code is written after the Yes exists, since
// YesSave::on_create sets it to kBackup and would overwrite an earlier value.
void open_backup_dialog(World& w, int code) {
  w.create<QuesSave>(360, 640);
  w.create<YesSave>(300, 690);
  w.write(&YesSave::code, code);
  w.create<NoSave>(420, 690);
}

// Both buttons reach this from their own act, and it removes them too, so the call has to be the
// last thing act does.
void close_backup_dialog(World& w) {
  return_from_pause_panel(w);
  remove_every(w, Gameend::info());
  remove_every(w, NoSave::info());
  remove_every(w, QuesSave::info());
  remove_every(w, YesSave::info());
}

void QuesSave::on_create() {
  DialogBackdrop::on_create();
  picture = &PictureBook::game().get(kDialogBoxLowerPicture);
  anim_speed = 0;
  world().suspend_all_except({this});
  play_sound(world(), snd::kSelect);
}

void YesSave::on_create() {
  picture = &PictureBook::game().get(kDialogButtonsPicture);
  pressed_face = 1;
  set_face(0);
  code = kBackup;
}

bool YesSave::restorable() {
  // Three states: -1 not read yet, 0 no, 1 yes. The files are looked at only when backup is 1;
  // otherwise the answer is 0 at once.
  if (m_restorable < 0) {
    const GameState& gs = game_state(*this);
    m_restorable = gs.backup == 1 && backup_complete(save_files(world())) ? 1 : 0;
  }
  return m_restorable == 1;
}

void YesSave::on_update() {
  // question() is const and reads only the stored answer, so the answer is fetched here ahead of
  // the drawing. While it is still -1 the restore dialog shows the text for no backed up data.
  if (code == kRestore) restorable();
}

const char* YesSave::question() const {
  if (code == kBackup) return "Data Back Up.##Do you want to save the data?";
  if (m_restorable == 1) return "Data Load.##Load saved data.";
  return "Data Load.##No backed up data.#Please press Save button to save";
}

void YesSave::on_draw(Draw& draw) {
  TextStyle st;
  st.font = FontRole::Headline;
  st.size = 30;
  st.color = {174, 147, 83, 255};
  st.outline_color = {10, 18, 20, 230};
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  draw.text(360, 565, question(), st);
  draw_self(draw);
}

void YesSave::act() {
  World& w = world();
  GameState& gs = game_state(w);
  if (code == kBackup) {
    write_backup(gs, save_files(w));
  } else if (restorable() && request_restore(gs, save_files(w))) {
    w.open_screen(kPrologueScreen);
  }
  close_backup_dialog(w);
}

void NoSave::on_create() {
  picture = &PictureBook::game().get(kDialogButtonsPicture);
  pressed_face = 3;
  set_face(2);
}

void NoSave::pressed() { play_sound(world(), snd::kRefusal); }

void NoSave::act() { close_backup_dialog(world()); }

}  // namespace vm
