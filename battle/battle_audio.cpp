// Battle music, the field's loop and the two switches.
#include "battle/battle_audio.h"

#include "game/sounds.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void start_battle_music(World& w) {
  if (!w.has_services() || game_state(w).bgm != 1) return;
  Audio& audio = w.services().audio();
  if (!audio.is_playing(snd::kBattleMusic)) audio.play(snd::kBattleMusic, true);
}

void stop_battle_music(World& w) {
  if (w.has_services()) w.services().audio().stop(snd::kBattleMusic);
}

void set_sound_switch(World& w, bool on) {
  game_state(w).sound = on ? 1 : 0;
  // A loop would outlast the switch (and anything may resume a paused one), so the field's
  // loop stops; it starts again when the battle goes on with the sound back on.
  if (!on && w.has_services()) w.services().audio().stop(snd::kFieldLoop);
}

void set_music_switch(World& w, bool on) {
  game_state(w).bgm = on ? 1 : 0;
  if (on) start_battle_music(w);
  else stop_battle_music(w);
}

void pause_field_sound(World& w) {
  if (w.has_services()) w.services().audio().pause(snd::kFieldLoop);
}

void stop_field_sound(World& w) {
  if (w.has_services()) w.services().audio().stop(snd::kFieldLoop);
}

void resume_field_sound(World& w) {
  if (!w.has_services()) return;
  const GameState& gs = game_state(w);
  if (gs.sound == 0) return;
  Audio& audio = w.services().audio();
  if (audio.is_playing(snd::kFieldLoop)) audio.resume(snd::kFieldLoop);
  else if (gs.slow == 1) audio.play(snd::kFieldLoop, true);
}

}  // namespace vm
