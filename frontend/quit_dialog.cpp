// The quit dialog's opening, buttons and close.
#include "frontend/quit_dialog.h"

#include "battle/battle_audio.h"
#include "battle/battle_sounds.h"
#include "battle/dialog_pictures.h"
#include "battle/quit_dialog_return.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void save_four_main_files(World& w) {
  save0(w);
  save_gold(w);
  save_stage(w);
  save_mate(w);
}

void close_quit_dialog(World& w) {
  std::vector<Handle> before;
  if (Gameend* box = w.first<Gameend>()) before = box->suspended_before();
  w.resume_all();
  return_from_quit_dialog(w, before);
  for (const KindInfo* k : {&Gameend::info(), &GameYes::info(), &GameNo::info()})
    for (Entity* e : w.members(*k)) e->destroy();
}

void Gameend::on_create() {
  DialogBackdrop::on_create();
  picture = &PictureBook::game().get(kDialogBoxCentredPicture);
  for (Entity* e : world().members(Entity::info()))
    if (e->suspended()) m_suspended_before.push_back(e->handle());
  world().suspend_all_except({this});
  world().create<GameYes>(kQuitYesX, kQuitButtonY);
  world().create<GameNo>(kQuitNoX, kQuitButtonY);
  play_sound(world(), snd::kSelect);
}

void GameYes::on_create() {
  picture = &PictureBook::game().get(kDialogButtonsPicture);
  pressed_face = 1;
  set_face(0);
}

void GameYes::on_draw(Draw& draw) {
  TextStyle st;
  st.font = FontRole::Headline;
  st.color = {255, 255, 0, 255};
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  draw.text(360, 620, "Do you want to quit the game?", st);
  draw_self(draw);
}

void GameYes::pressed() { play_sound(world(), snd::kCancel); }

void GameYes::act() {
  save_four_main_files(world());
  set_timer(0, kQuitDelayFrames);
}

// Ending the application belongs to the platform side of the front end.
void GameYes::on_timer(int) {}

void GameNo::on_create() {
  picture = &PictureBook::game().get(kDialogButtonsPicture);
  pressed_face = 3;
  set_face(2);
}

void GameNo::pressed() { play_sound(world(), snd::kRefusal); }

void GameNo::act() {
  resume_field_sound(world());
  save_four_main_files(world());
  close_quit_dialog(world());
}

}  // namespace vm
