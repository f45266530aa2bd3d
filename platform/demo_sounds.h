// The sound-book entries of the demo: one of each ready cue and a short looping tune.
#pragma once

namespace vm {

class SoundBook;

// Adds "demo_tap", "demo_click", "demo_coin", "demo_hit", "demo_boom", "demo_refusal",
// "demo_fanfare" and the music "demo_tune".
void add_demo_sounds(SoundBook& book);

}  // namespace vm
