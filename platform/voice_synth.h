// Made-up speech for the voice cues: a buzzing source shaped by three vowel resonances
// (formants) that glide from syllable to syllable, with breathy, clicking, hissing and
// humming onsets. It says nothing in any language; it only sounds like someone calling out,
// cheering, groaning or sighing, in the colour of the speaker's timbre.
//
// Like the rest of the toolkit it is deterministic: a phrase renders the same every time.
#pragma once

#include <string_view>

#include "platform/synth.h"

namespace vm::synth {

// The colour of one speaker.
struct VoiceTimbre {
  double pitch = 200;          // speaking pitch at rest, Hz
  double formant_scale = 1.0;  // above 1 the vowels sit higher: a smaller speaker
  double breath = 0.05;        // 0 to 1: noise in the source (husky, whispering)
  double buzz = 0.5;           // 0 to 1: a soft (triangle) to a bright (saw) source
  double speed = 1.0;          // syllables go by this many times as fast
  double vibrato = 0.015;      // depth as a fraction of the pitch
  double vibrato_hz = 5.5;
  double lowpass = 3200;       // Hz; keeps the voice soft
};

// A phrase is syllables separated by spaces. A syllable is an optional onset, one or two
// vowels (two glide from the first to the second) and optional marks after them:
//   onsets  h (breathy)  k t p (a click)  s (a hiss)  m n (a hum)  y w (a glide from i, u)
//   vowels  a e i o u
//   marks   !  louder and higher     ^  the pitch rises     _  the pitch falls
//           ~  held long             '  clipped short       ,  a pause after it
// For example "ha! ya^", "o~_ u_", "ki ta, po!".
bool valid_phrase(std::string_view phrase);

// The phrase in the timbre, its pitch moved by `pitch_shift` semitones (so lines of one
// speaker can differ in register too). Levelled as a cue (see level()); an invalid phrase
// logs a warning and renders as nothing.
Samples speak(std::string_view phrase, const VoiceTimbre& timbre, int rate, double pitch_shift = 0);

}  // namespace vm::synth
