// The demo's sound-book entries.
#include "platform/demo_sounds.h"

#include "platform/sound_book.h"
#include "platform/synth.h"

namespace vm {
namespace {

// Four bars, C - Am - F - G, eighth-note steps: a light loop that sits under effects.
synth::Tune demo_tune() {
  using synth::Wave;
  // Two steps per beat at 112 beats a minute make 224 steps a minute, so the 32 steps last about
  // 8.6 seconds. Every voice's string holds four groups of eight marks; keep the counts equal when
  // editing, or the voices no longer end together.
  synth::Tune tune;
  tune.bpm = 112;
  tune.steps_per_beat = 2;
  tune.voices = {
      {.wave = Wave::Square,
       .notes = "E5 - G5 E5 C5 - D5 E5  C5 - E5 A5 G5 - E5 -  F5 - A5 F5 C5 - D5 F5  G5 - B4 D5 G5 - - .",
       .volume = 0.22,
       .duty = 0.25,
       .env = {0.01, 0.1, 0.5, 0.1},
       .lowpass = 2800},
      {.wave = Wave::Triangle,
       .notes = "C3 - C4 - G3 - C4 -  A2 - A3 - E3 - A3 -  F2 - F3 - C3 - F3 -  G2 - G3 - D3 - B2 -",
       .volume = 0.45,
       .env = {0.01, 0.12, 0.6, 0.08}},
      {.wave = Wave::Sine,
       .notes = "E4 - - - - - - -  C4 - - - - - - -  A3 - - - - - - -  B3 - - - - - - -",
       .volume = 0.18,
       .env = {0.15, 0.3, 0.8, 0.3}},
  };
  return tune;
}

}  // namespace

void add_demo_sounds(SoundBook& book) {
  // Wraps a cue function as a book entry. The inner lambda copies the function pointer, since it
  // is kept after this helper has gone out of scope.
  auto effect = [&book](const char* name, synth::Samples (*cue)(int, double)) {
    book.add({name, false, [cue](std::vector<float>& out, int rate) {
                out = cue(rate, 1.0);
                // Levelling works on the finished samples in place, so it must come after the
                // assignment.
                synth::level(out, rate);
              }});
  };
  effect("demo_tap", synth::tap);
  effect("demo_click", synth::click);
  effect("demo_coin", synth::coin);
  effect("demo_hit", synth::hit);
  effect("demo_boom", synth::boom);
  effect("demo_refusal", synth::refusal);
  effect("demo_fanfare", synth::fanfare);
  // The tune is built afresh on each rendering, and unlike the cues it is not passed through
  // level() here.
  book.add({"demo_tune", true, [](std::vector<float>& out, int rate) { out = synth::render_tune(demo_tune(), rate); }});
}

}  // namespace vm
