// The pause panel's close button, switches, backup buttons and the spare close control.
#include "battle/pause_controls.h"

#include <span>
#include <string_view>

#include "battle/battle_audio.h"
#include "battle/battle_banner.h"
#include "battle/bullet_sys.h"
#include "battle/pause_pictures.h"
#include "battle/ques_save.h"
#include "battle/skicon_r.h"
#include "battle/stop_box.h"
#include "battle/stop_btn.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

// Both switches and the backup buttons draw from one picture, so their face numbers run on from 0
// to 5 without overlap.
void show_switch(GuardedButton& b, int face) {
  b.picture = &PictureBook::game().get(kPauseSwitchesPicture);
  b.set_face(face);
}

}  // namespace

void Exit2::on_create() {
  picture = &PictureBook::game().get(kPauseClosePicture);
  pressed_face = 1;
  set_face(0);
}

void Exit2::pressed() { play_sound(world(), snd::kRefusal); }

void Exit2::act() {
  add_battle_banner(world());
  return_from_pause_panel(world());
}

void Sound::on_create() { show_switch(*this, game_state(*this).sound == 1 ? kOn : kOff); }

// The base class handles the release first, so a change made there is already in the state that
// save0 writes.
void Sound::on_release(double px, double py) {
  GuardedButton::on_release(px, py);
  save0(world());
}

void Sound::act() {
  if (game_state(*this).sound == 1) {
    // The click is the last effect heard; from here on every effect is silent.
    play_sound(world(), snd::kRefusal);
    set_sound_switch(world(), false);
    set_face(kOff);
  } else {
    // The switch goes on before the voice plays; in the other order the voice would still be
    // silenced.
    set_sound_switch(world(), true);
    set_face(kOn);
    play_sound(world(), random(world()).choose(snd::hero_voice(0, snd::HeroVoice::Victory)));
  }
}

void Bgm::on_create() { show_switch(*this, game_state(*this).bgm == 1 ? kOn : kOff); }

void Bgm::on_release(double px, double py) {
  GuardedButton::on_release(px, py);
  save0(world());
}

void Bgm::act() {
  // Any stored value but 1 counts as off, so the tap then turns the music on.
  const bool on = game_state(*this).bgm != 1;
  set_music_switch(world(), on);
  set_face(on ? kOn : kOff);
}

// Each button starts as backup; a restore button needs its face set to kRestore after creation,
// since act tells the two apart by face alone.
void Save::on_create() { show_switch(*this, kBackup); }

void Save::act() { open_backup_dialog(world(), face == kRestore ? YesSave::kRestore : YesSave::kBackup); }

void Exit::on_create() {
  picture = &PictureBook::game().get(kPauseClosePicture);
  // The picture must not animate by itself: press and release choose its frame.
  anim_speed = 0;
}

void Exit::on_press(double, double) {
  frame = 1;
  // One press moves the scale a third of the way to 0.9, from 1 to about 0.967.
  xscale += (0.9 - xscale) / 3;
  yscale += (0.9 - yscale) / 3;
  world().suspend_kind<BulletSys>();
  world().suspend_kind<SkiconR>();
}

void Exit::on_release(double, double) {
  world().resume_all();
  // The flip relies on the flag being 0 or 1: 1 becomes 0 and 0 becomes 1.
  world().each<StopBtn>([](StopBtn& b) { b.pause = 1 - b.pause; });
  // This removes the pressed control as well, so it comes last.
  remove_every(world(), Exit::info());
}

void Exit::on_release_anywhere(double, double) {
  frame = 0;
  xscale = yscale = 1;
}

}  // namespace vm
