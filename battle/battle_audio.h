// The battle's music and the slowing field's looping sound, and the two switches of the pause
// panel that govern them. The sound switch `sound` silences every effect and nothing else;
// the music switch `bgm` starts or stops the battle music and nothing else. Neither touches
// the master volume, so neither can undo the other, and each holds from the moment it is
// switched: a boot that turns `sound` back on leaves nothing muted behind it.
#pragma once

namespace vm {

class World;

// Starts the battle music looping while `bgm` is 1 and it is not already playing.
void start_battle_music(World& w);
void stop_battle_music(World& w);

// The sound switch: `sound` to 1 or 0. Off stops the field's loop at once; a one-shot effect
// already sounding is left to end.
void set_sound_switch(World& w, bool on);
// The music switch: `bgm` to 1 (the battle music starts, looping) or 0 (it stops).
void set_music_switch(World& w, bool on);

// The slowing field's loop, paused under the pause panel and brought back by every way back
// to the battle. Brought back only while the sound is on; a field that rose while the sound
// was off (`slow` 1, no loop) gets its loop started then.
void pause_field_sound(World& w);
void resume_field_sound(World& w);
// The field's loop ended for good: the battle it belonged to will not run again.
void stop_field_sound(World& w);

}  // namespace vm
