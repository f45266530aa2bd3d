// The looping tunes of the sound book: the title music, the battle music, and the slowing
// field's shimmer (a looping effect rather than music, but built the same way). Each is one
// pass of the step sequencer, a whole number of bars that ends on a chord leading back to its
// first, and the sequencer folds the last notes' tails onto the start so the loop has no seam.
#include <initializer_list>
#include <string>

#include "game/sound_catalogue_parts.h"
#include "game/sounds.h"
#include "platform/sound_book.h"

namespace vm {
namespace {

using synth::Tune;
using synth::Wave;

// Bars written one string each, joined into a voice's steps.
std::string bars(std::initializer_list<const char*> each) {
  std::string out;
  for (const char* bar : each) {
    if (!out.empty()) out += ' ';
    out += bar;
  }
  return out;
}

// The title: sixteen unhurried bars in F major, a song-like tune over a walking bass and a
// soft pad (F C Dm Bb, F C Bb C, Dm Am Bb F, Gm C F C).
Tune title_tune() {
  Tune t;
  t.bpm = 92;
  t.steps_per_beat = 2;
  std::string lead = bars({
      "A4 - C5 - F5 - E5 C5", "D5 - E5 - G5 - - -", "F5 - E5 D5 A4 - D5 -", "D5 - C5 - Bb4 - - -",
      "A4 - C5 - F5 - A5 -", "G5 - E5 - C5 - E5 -", "F5 - D5 - Bb4 - D5 -", "E5 - - - G5 - - -",
      "A5 - F5 - D5 - F5 -", "E5 - C5 - A4 - C5 -", "D5 - F5 - Bb5 - A5 G5", "A5 - - - F5 - - -",
      "G5 - Bb5 - D5 - G5 -", "E5 - G5 - C6 - Bb5 -", "A5 - G5 F5 C5 - F5 -", "E5 - D5 - C5 - . .",
  });
  std::string bass = bars({
      "F2 - C3 - F3 - C3 -", "C2 - G2 - C3 - G2 -", "D2 - A2 - D3 - A2 -", "Bb1 - F2 - Bb2 - F2 -",
      "F2 - C3 - F3 - C3 -", "C2 - G2 - C3 - G2 -", "Bb1 - F2 - Bb2 - F2 -", "C2 - G2 - C3 - G2 -",
      "D2 - A2 - D3 - A2 -", "A1 - E2 - A2 - E2 -", "Bb1 - F2 - Bb2 - F2 -", "F2 - C3 - F3 - C3 -",
      "G1 - D2 - G2 - D2 -", "C2 - G2 - C3 - G2 -", "F2 - C3 - F3 - C3 -", "C2 - G2 - C3 - E2 -",
  });
  std::string pad = bars({
      "A3 - - - C4 - - -", "G3 - - - E3 - - -", "F3 - - - A3 - - -", "D3 - - - F3 - - -",
      "A3 - - - C4 - - -", "G3 - - - E3 - - -", "D3 - - - F3 - - -", "G3 - - - E3 - - -",
      "F3 - - - A3 - - -", "E3 - - - C4 - - -", "D3 - - - F3 - - -", "A3 - - - C4 - - -",
      "Bb3 - - - D4 - - -", "G3 - - - E3 - - -", "A3 - - - C4 - - -", "G3 - - - E3 - - -",
  });
  t.voices = {
      {.wave = Wave::Square, .notes = lead, .volume = 0.2, .duty = 0.25, .env = {0.01, 0.12, 0.55, 0.12},
       .lowpass = 2600},
      {.wave = Wave::Triangle, .notes = bass, .volume = 0.45, .env = {0.01, 0.15, 0.6, 0.1}},
      {.wave = Wave::Sine, .notes = pad, .volume = 0.16, .env = {0.2, 0.3, 0.8, 0.3}},
  };
  return t;
}

// The battle: sixteen brisker bars in A minor over a driving bass, a soft kick and a light
// hat (Am F C G, Am F G E, F G Am Am, Dm E Am E).
Tune battle_tune() {
  Tune t;
  t.bpm = 132;
  t.steps_per_beat = 2;
  std::string lead = bars({
      "A4 - C5 E5 A5 - G5 E5", "F5 - E5 C5 A4 - C5 -", "E5 - G5 E5 C5 - E5 G5", "D5 - B4 - G4 - B4 D5",
      "E5 - A5 - G5 E5 C5 -", "F5 - A5 - G5 F5 E5 -", "D5 - G5 - F5 D5 B4 -", "G#4 - B4 - E5 - - -",
      "C5 - F5 - A5 - G5 F5", "B4 - D5 - G5 - F5 D5", "C5 - E5 - A5 - B5 C6", "B5 - A5 - E5 - - -",
      "F5 - D5 - A4 - D5 F5", "G#5 - E5 - B4 - E5 G#5", "A5 - E5 - C5 - E5 -", "B4 - G#4 - E4 - - -",
  });
  auto drive = [](const char* low, const char* high) {
    return std::string(low) + ' ' + low + ' ' + high + ' ' + low + ' ' + low + ' ' + low + ' ' + high + ' ' + low;
  };
  std::string bass;
  for (auto [low, high] : std::initializer_list<std::pair<const char*, const char*>>{
           {"A2", "A3"}, {"F2", "F3"}, {"C2", "C3"}, {"G2", "G3"}, {"A2", "A3"}, {"F2", "F3"}, {"G2", "G3"},
           {"E2", "E3"}, {"F2", "F3"}, {"G2", "G3"}, {"A2", "A3"}, {"A2", "A3"}, {"D2", "D3"}, {"E2", "E3"},
           {"A2", "A3"}, {"E2", "E3"}}) {
    if (!bass.empty()) bass += ' ';
    bass += drive(low, high);
  }
  std::string pad = bars({
      "C4 - - - - - - -", "A3 - - - - - - -", "G3 - - - - - - -", "B3 - - - - - - -",
      "C4 - - - - - - -", "A3 - - - - - - -", "B3 - - - - - - -", "G#3 - - - - - - -",
      "A3 - - - - - - -", "B3 - - - - - - -", "C4 - - - - - - -", "E4 - - - - - - -",
      "F3 - - - - - - -", "G#3 - - - - - - -", "C4 - - - - - - -", "G#3 - - - - - - -",
  });
  t.voices = {
      {.wave = Wave::Square, .notes = lead, .volume = 0.2, .duty = 0.25, .env = {0.005, 0.08, 0.55, 0.08},
       .lowpass = 2600},
      {.wave = Wave::Triangle, .notes = bass, .volume = 0.4, .env = {0.005, 0.08, 0.4, 0.05}},
      {.wave = Wave::Sine, .notes = pad, .volume = 0.12, .env = {0.1, 0.3, 0.7, 0.3}},
      // Percussion: noise pitches are ignored, any note marks a hit.
      {.wave = Wave::Noise, .notes = "C4 . . . C4 . . .", .volume = 0.35, .env = {0.001, 0.06, 0.0, 0.04},
       .lowpass = 250},
      {.wave = Wave::Noise, .notes = ". C4 . C4 . C4 . C4", .volume = 0.05, .env = {0.001, 0.025, 0.0, 0.015},
       .lowpass = 5000},
  };
  return t;
}

// The slowing field: two bars of a slow, wavering shimmer over a held drone.
Tune field_tune() {
  Tune t;
  t.bpm = 72;
  t.steps_per_beat = 2;
  t.voices = {
      {.wave = Wave::Sine, .notes = "E5 - G5 - E5 - D5 - E5 - B4 - D5 - - -", .volume = 0.3,
       .env = {0.08, 0.2, 0.7, 0.3}},
      {.wave = Wave::Triangle, .notes = "E3 - - - - - - - B2 - - - - - - -", .volume = 0.3,
       .env = {0.3, 0.5, 0.8, 0.6}},
      {.wave = Wave::Sine, .notes = "B5 - - - - - - - A5 - - - - - - -", .volume = 0.1,
       .env = {0.4, 0.5, 0.8, 0.6}},
  };
  return t;
}

}  // namespace

std::optional<Tune> music_part_tune(std::string_view name) {
  if (name == snd::kTitleMusic) return title_tune();
  if (name == snd::kBattleMusic) return battle_tune();
  if (name == snd::kFieldLoop) return field_tune();
  return std::nullopt;
}

void add_music_sounds(SoundBook& book) {
  for (std::string_view name : {snd::kTitleMusic, snd::kBattleMusic, snd::kFieldLoop}) {
    Tune tune = *music_part_tune(name);
    bool music = name != snd::kFieldLoop;
    book.add({std::string(name), music, [tune](std::vector<float>& out, int rate) { out = synth::render_tune(tune, rate); }});
  }
}

}  // namespace vm
