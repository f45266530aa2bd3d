// The short effects of the sound book: interface taps, shop cues, battle hits and booms, the
// skills and spells, the dragons' roars and the result jingles. Each is a few soft voices of
// the synthesiser; every one ends levelled to the cue loudness, so none is louder than another.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/sound_catalogue_parts.h"
#include "game/sounds.h"
#include "platform/sound_book.h"

namespace vm {
namespace {

using synth::Envelope;
using synth::Samples;
using synth::Tone;
using synth::Wave;

// MIDI numbers count semitones: 69 is A at 440 Hz, and 12 more doubles the frequency. The note
// lists below are easiest to read as differences, 7 being a fifth and 12 an octave.
double note(double midi) { return synth::note_frequency(midi); }

// Every effect ends here: at the loudness of every other cue, its peak under the cue peak.
Samples finish(Samples s, int rate) {
  // Works on the buffer in place, which is why the samples are taken by value and the callers move
  // theirs in.
  synth::level(s, rate);
  return s;
}

// A struck, ringing note: a bell, a chime.
Tone bell(double midi, double ring, double volume = 0.5) {
  // The note is held for only a hundredth of a second; what is heard is the release, so `ring` is
  // in effect the length. The sustain of 1.0 keeps the level up until the ringing starts.
  return {.wave = Wave::Sine, .freq = note(midi), .seconds = 0.01, .volume = volume,
          .env = {0.002, 0.01, 1.0, ring}};
}

// Notes one after another, `step` seconds apart, each held `hold` and released over `release`.
Samples run(int rate, std::initializer_list<double> midi, double step, double hold, double release, Wave wave,
            double volume = 0.5, double duty = 0.5, double cutoff = 0) {
  // Starts empty and grows as mix() lays each note at its own time.
  Samples s;
  double at = 0;
  for (double m : midi) {
    // The release comes after the hold, so notes overlap when hold + release is longer than step.
    // In select_sound the first note sounds until 0.03 + 0.05 = 0.08 s and the second starts at
    // 0.035 s. The duty matters to square waves only.
    Tone t{.wave = wave, .freq = note(m), .seconds = hold, .volume = volume, .duty = duty,
           .env = {0.003, hold * 0.5, 0.7, release}, .lowpass = cutoff};
    synth::mix(s, synth::render(t, rate), at, rate);
    at += step;
  }
  return s;
}

Samples noise(int rate, double seconds, double cutoff, Envelope env, std::uint32_t seed, double volume = 1.0) {
  // The seed is fixed by the caller, so a cue has the same grain every time it is made. The seeds
  // in this book differ from one another, so that no two cues share a hiss.
  Tone t{.wave = Wave::Noise, .seconds = seconds, .volume = volume, .env = env, .lowpass = cutoff, .seed = seed};
  Samples s = synth::render(t, rate);
  // The one-pole filter leaves low noise faint; bring it back to the level asked.
  synth::normalise(s, volume);
  return s;
}

// --- Buttons, dialogs and pages ---------------------------------------------------------

Samples select_sound(int rate) {
  // A quick step up a fifth (84 to 91); the cancel sound below steps down by the same amount.
  Samples s = run(rate, {84, 91}, 0.035, 0.03, 0.05, Wave::Triangle, 0.7);
  return finish(std::move(s), rate);
}

Samples cancel_sound(int rate) {
  Samples s = run(rate, {79, 72}, 0.05, 0.035, 0.07, Wave::Triangle, 0.7);
  // The same two notes an octave lower on a quiet, filtered square wave, which gives body without
  // covering the triangle.
  synth::mix(s, run(rate, {67, 60}, 0.05, 0.035, 0.07, Wave::Square, 0.15, 0.25, 2000), 0, rate);
  return finish(std::move(s), rate);
}

Samples start_sound(int rate) {
  Samples s = run(rate, {72, 76, 79, 84}, 0.05, 0.04, 0.05, Wave::Square, 0.35, 0.25, 3200);
  synth::mix(s, run(rate, {60, 64, 67, 72}, 0.05, 0.04, 0.05, Wave::Triangle, 0.5), 0, rate);
  // The fourth note starts at 0.15 s and is held to 0.19 s, so the bell at 0.2 s tops the run
  // instead of blurring it.
  synth::mix(s, synth::render(bell(96, 0.25, 0.3), rate), 0.2, rate);
  return finish(std::move(s), rate);
}

Samples escape_sound(int rate) {
  // Falls exactly one octave, the noise under it being only a breath of air.
  Tone sweep{.wave = Wave::Triangle, .freq = 880, .freq_end = 440, .seconds = 0.07, .volume = 0.7,
             .env = {0.003, 0.04, 0.6, 0.05}};
  Samples s = synth::render(sweep, rate);
  synth::mix(s, noise(rate, 0.06, 1500, {0.01, 0.03, 0.3, 0.04}, 5, 0.15), 0, rate);
  return finish(std::move(s), rate);
}

// --- Shop ---------------------------------------------------------------------------------

Samples shop_open_sound(int rate) {
  Samples s = synth::render(bell(88, 0.3), rate);
  synth::mix(s, synth::render(bell(76, 0.3, 0.3), rate), 0, rate);
  // The later bell is a fifth above the first (88 to 95). The one at 76 only doubles the first an
  // octave down.
  synth::mix(s, synth::render(bell(95, 0.4), rate), 0.09, rate);
  return finish(std::move(s), rate);
}

// The coin of gold_sound is made with 1.0. Here 0.89 is about 2^(-2/12), two semitones lower,
// which keeps the two cues apart by ear.
Samples purchase_sound(int rate) {
  // A tone under the kill's coin, with a bell on top: the till rather than the loot.
  Samples s = synth::coin(rate, 0.89);
  synth::mix(s, synth::render(bell(98, 0.3, 0.35), rate), 0.17, rate);
  return finish(std::move(s), rate);
}

Samples upgrade_sound(int rate) {
  Samples s = run(rate, {72, 76, 79, 84}, 0.045, 0.035, 0.08, Wave::Triangle, 0.6);
  // The sweep lasts 0.18 + 0.08 = 0.26 s and the four notes 3 * 0.045 + 0.035 + 0.08 = 0.25 s, so
  // they fade together. A change to one needs the other looked at.
  Tone rise{.wave = Wave::Sine, .freq = 500, .freq_end = 1500, .seconds = 0.18, .volume = 0.2,
            .env = {0.02, 0.1, 0.6, 0.08}};
  synth::mix(s, synth::render(rise, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples shop_refusal_sound(int rate) {
  // Built on the same refusal as the general cue, with 0.85 in place of 1.0 and a low thump added,
  // so it is related but not the same.
  Samples s = synth::refusal(rate, 0.85);
  Tone thump{.wave = Wave::Triangle, .freq = 120, .freq_end = 80, .seconds = 0.04, .volume = 0.5,
             .env = {0.002, 0.03, 0.4, 0.05}};
  synth::mix(s, synth::render(thump, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples stat_refusal_sound(int rate) {
  Tone buzz{.wave = Wave::Square, .freq = 220, .freq_end = 175, .seconds = 0.1, .volume = 0.5, .duty = 0.4,
            .env = {0.004, 0.04, 0.6, 0.05}, .lowpass = 1200};
  Samples s = synth::click(rate, 0.7);
  // The buzz waits 0.015 s so that the click is heard as its start.
  synth::mix(s, synth::render(buzz, rate), 0.015, rate);
  return finish(std::move(s), rate);
}

Samples skill_refusal_sound(int rate) {
  // A fizzle: the charge that is not there.
  Samples s = noise(rate, 0.12, 1800, {0.003, 0.08, 0.2, 0.05}, 31, 0.4);
  // Filters after noise() has set the level, and nothing raises it again before the mix, so the
  // hiss stays thin beside the buzz.
  synth::bandpass(s, 1200, 900, rate);
  Tone buzz{.wave = Wave::Square, .freq = 150, .freq_end = 120, .seconds = 0.1, .volume = 0.4,
            .env = {0.004, 0.05, 0.5, 0.05}, .lowpass = 900};
  synth::mix(s, synth::render(buzz, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples mimbo1_sound(int rate) {
  // Munching: three bubbly bites and a crumbly crunch.
  Samples s;
  // Start and end frequency in Hz for each bite. Every one slides up, and the uneven pitches keep
  // the three from sounding like one repeated blip.
  double bites[][2] = {{380, 700}, {450, 880}, {340, 640}};
  double at = 0;
  for (auto& b : bites) {
    Tone bite{.wave = Wave::Sine, .freq = b[0], .freq_end = b[1], .seconds = 0.05, .volume = 0.6,
              .env = {0.004, 0.03, 0.6, 0.04}};
    synth::mix(s, synth::render(bite, rate), at, rate);
    // The seed is taken from the start time, giving 41, 52 and 63, so each bite crunches with
    // different noise.
    synth::mix(s, noise(rate, 0.03, 2200, {0.002, 0.02, 0.2, 0.02}, 41 + static_cast<std::uint32_t>(at * 100), 0.2),
               at, rate);
    // A bite lasts 0.05 + 0.04 = 0.09 s, so this step leaves a short gap between them.
    at += 0.11;
  }
  return finish(std::move(s), rate);
}

Samples mimbo2_sound(int rate) {
  // A happy pop as the Mimbo grows, and a sparkle.
  Tone pop{.wave = Wave::Sine, .freq = 200, .freq_end = 900, .seconds = 0.08, .volume = 0.7,
           .env = {0.003, 0.05, 0.6, 0.05}};
  Samples s = synth::render(pop, rate);
  // Starts once the pop's held part is over at 0.08 s, while its release still fades.
  synth::mix(s, run(rate, {88, 92, 95, 100}, 0.05, 0.03, 0.15, Wave::Triangle, 0.4), 0.1, rate);
  return finish(std::move(s), rate);
}

Samples tower_build_sound(int rate) {
  Samples s = synth::hit(rate, 0.7);
  // The second knock at 0.15 s and the bells at 0.3 s keep an even beat: knock, knock, ring.
  synth::mix(s, synth::hit(rate, 0.8), 0.15, rate);
  synth::mix(s, synth::render(bell(79, 0.35, 0.4), rate), 0.3, rate);
  synth::mix(s, synth::render(bell(86, 0.4, 0.3), rate), 0.3, rate);
  return finish(std::move(s), rate);
}

Samples tower_cap_sound(int rate) {
  Samples s = synth::render(bell(72, 0.6, 0.5), rate);
  synth::mix(s, synth::render(bell(79, 0.6, 0.35), rate), 0, rate);
  synth::mix(s, synth::render(bell(84, 0.5, 0.25), rate), 0.08, rate);
  // Applied after the mix, so the whole chord wavers as one.
  synth::tremolo(s, 5, 0.25, rate);
  return finish(std::move(s), rate);
}

// --- Battle: the hero and his controls ----------------------------------------------------

Samples attack_sound(int rate) {
  // Over in 0.035 + 0.03 = 0.065 s, short enough for shots that follow each other closely.
  Tone pew{.wave = Wave::Square, .freq = 1300, .freq_end = 420, .seconds = 0.035, .volume = 0.5, .duty = 0.3,
           .env = {0.002, 0.02, 0.6, 0.03}, .lowpass = 3000};
  Samples s = synth::render(pew, rate);
  synth::mix(s, noise(rate, 0.01, 3500, {0.001, 0.005, 0.3, 0.01}, 3, 0.2), 0, rate);
  return finish(std::move(s), rate);
}

Samples trap_mode_sound(int rate) {
  Tone up{.wave = Wave::Sine, .freq = 300, .freq_end = 600, .seconds = 0.05, .volume = 0.6,
          .env = {0.003, 0.03, 0.6, 0.04}};
  Samples s = synth::render(up, rate);
  // The tap falls where the held part of the rise ends, as if the sweep clicked into place.
  synth::mix(s, synth::tap(rate, 0.8), 0.05, rate, 0.6);
  return finish(std::move(s), rate);
}

Samples trap_sound(int rate) {
  // Slides down where trap_mode_sound slides up, so choosing the trap and setting it are told
  // apart.
  Tone plop{.wave = Wave::Sine, .freq = 500, .freq_end = 160, .seconds = 0.05, .volume = 0.7,
            .env = {0.002, 0.03, 0.5, 0.05}};
  Samples s = synth::render(plop, rate);
  synth::mix(s, noise(rate, 0.03, 900, {0.002, 0.02, 0.3, 0.03}, 13, 0.35), 0, rate);
  return finish(std::move(s), rate);
}

Samples hero_hit_sound(int rate) {
  // Nearly all of the blow is the fast drop from 200 to 70 Hz; the noise only roughens its start.
  Tone punch{.wave = Wave::Triangle, .freq = 200, .freq_end = 70, .seconds = 0.05, .volume = 0.9,
             .env = {0.001, 0.04, 0.5, 0.06}};
  Samples s = synth::render(punch, rate);
  synth::mix(s, noise(rate, 0.04, 1000, {0.001, 0.03, 0.3, 0.04}, 17, 0.5), 0, rate);
  return finish(std::move(s), rate);
}

Samples nexus_hit_sound(int rate) {
  Samples s = synth::boom(rate, 0.7);
  // A bright crack over the boom, kept at a low volume and filtered so that the weight stays in
  // the bass.
  Tone crack{.wave = Wave::Triangle, .freq = 1200, .freq_end = 700, .seconds = 0.08, .volume = 0.25,
             .env = {0.002, 0.05, 0.5, 0.12}, .lowpass = 2500};
  synth::mix(s, synth::render(crack, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples warning_sound(int rate) {
  // The same note twice. Each lasts 0.08 + 0.05 = 0.13 s and the step is 0.16 s, so a small
  // silence parts them; without it they would run into one long beep.
  Samples s = run(rate, {81, 81}, 0.16, 0.08, 0.05, Wave::Triangle, 0.6);
  synth::mix(s, run(rate, {69, 69}, 0.16, 0.08, 0.05, Wave::Sine, 0.3), 0, rate);
  return finish(std::move(s), rate);
}

Samples level_up_sound(int rate) {
  Samples s = run(rate, {72, 76, 79, 84, 88}, 0.055, 0.045, 0.06, Wave::Triangle, 0.55);
  // The same tune on a thin square wave. It must keep the timing of the line above, or the two
  // layers drift apart.
  synth::mix(s, run(rate, {72, 76, 79, 84, 88}, 0.055, 0.045, 0.06, Wave::Square, 0.12, 0.125, 2500), 0, rate);
  // The last note starts at 4 * 0.055 = 0.22 s and is held to 0.265 s; the bell follows directly.
  synth::mix(s, synth::render(bell(100, 0.35, 0.3), rate), 0.28, rate);
  return finish(std::move(s), rate);
}

// --- Battle: hits on monsters and kills ---------------------------------------------------

Samples hit_normal_sound(int rate) { return finish(synth::hit(rate, 1.0), rate); }

// finish() evens out loudness, so a critical hit cannot stand out by being louder. The ping and
// the faint second hit at 0.03 s mark it instead.
Samples hit_critical_sound(int rate) {
  Samples s = synth::hit(rate, 1.15);
  Tone ping{.wave = Wave::Triangle, .freq = 1760, .seconds = 0.02, .volume = 0.35, .env = {0.001, 0.02, 0.5, 0.08}};
  synth::mix(s, synth::render(ping, rate), 0.005, rate);
  synth::mix(s, synth::hit(rate, 0.8), 0.03, rate, 0.4);
  return finish(std::move(s), rate);
}

Samples quessa_hit_sound(int rate) {
  Samples s = synth::hit(rate, 1.5);
  // The click is mixed in at 0.3, enough to sharpen the attack without being heard as a button.
  synth::mix(s, synth::click(rate, 1.2), 0, rate, 0.3);
  return finish(std::move(s), rate);
}

Samples tower_hit_sound(int rate) {
  Samples s = synth::hit(rate, 0.75);
  synth::mix(s, noise(rate, 0.05, 1500, {0.001, 0.03, 0.2, 0.05}, 19, 0.35), 0.01, rate);
  return finish(std::move(s), rate);
}

Samples trap_burst_sound(int rate) {
  // Mostly noise with a long release, so it spreads like a cloud where the hits snap.
  Samples s = noise(rate, 0.1, 1200, {0.004, 0.07, 0.4, 0.1}, 23, 0.8);
  Tone puff{.wave = Wave::Sine, .freq = 220, .freq_end = 90, .seconds = 0.08, .volume = 0.6,
            .env = {0.003, 0.05, 0.5, 0.08}};
  synth::mix(s, synth::render(puff, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples storm_sound(int rate) {
  Samples s = noise(rate, 0.02, 2500, {0.001, 0.015, 0.3, 0.02}, 29, 0.7);
  // The short bright crack comes first and the dull rumble 0.01 s later. Started together, the
  // rumble would hide the crack.
  synth::mix(s, noise(rate, 0.15, 700, {0.005, 0.1, 0.4, 0.15}, 37, 0.8), 0.01, rate);
  Tone low{.wave = Wave::Sine, .freq = 90, .freq_end = 40, .seconds = 0.12, .volume = 0.6,
           .env = {0.003, 0.08, 0.5, 0.12}};
  synth::mix(s, synth::render(low, rate), 0, rate);
  return finish(std::move(s), rate);
}

Samples gold_sound(int rate) { return finish(synth::coin(rate, 1.0), rate); }

// --- Battle: allies, tower, skills and spells ---------------------------------------------

Samples blast_sound(int rate) { return finish(synth::boom(rate, 1.3), rate); }

Samples tower_shot_sound(int rate) {
  // The pitch drops quickly and the sound is gone in 0.08 s, which suits a shot heard again and
  // again.
  Tone thunk{.wave = Wave::Triangle, .freq = 420, .freq_end = 160, .seconds = 0.04, .volume = 0.8,
             .env = {0.001, 0.03, 0.5, 0.04}};
  Samples s = synth::render(thunk, rate);
  synth::mix(s, noise(rate, 0.02, 1800, {0.001, 0.01, 0.3, 0.02}, 43, 0.3), 0, rate);
  return finish(std::move(s), rate);
}

Samples beam_sound(int rate) {
  Tone hum{.wave = Wave::Saw, .freq = 110, .freq_end = 330, .seconds = 0.4, .volume = 0.5,
           .env = {0.05, 0.2, 0.8, 0.15}, .lowpass = 1200};
  Samples s = synth::render(hum, rate);
  // Runs an octave above the hum all the way: both triple their frequency in the same 0.4 s, so
  // the interval never changes.
  Tone shine{.wave = Wave::Sine, .freq = 220, .freq_end = 660, .seconds = 0.4, .volume = 0.4,
             .env = {0.08, 0.2, 0.8, 0.15}};
  synth::mix(s, synth::render(shine, rate), 0, rate);
  synth::tremolo(s, 12, 0.3, rate);
  return finish(std::move(s), rate);
}

Samples portal_open_sound(int rate) {
  // Climbs two octaves, from 180 to 720 Hz; the quieter voice below follows at twice the
  // frequency.
  Tone swirl{.wave = Wave::Sine, .freq = 180, .freq_end = 720, .seconds = 0.45, .volume = 0.6,
             .env = {0.06, 0.2, 0.8, 0.2}};
  Samples s = synth::render(swirl, rate);
  Tone over{.wave = Wave::Triangle, .freq = 360, .freq_end = 1440, .seconds = 0.45, .volume = 0.2,
            .env = {0.1, 0.2, 0.8, 0.2}};
  synth::mix(s, synth::render(over, rate), 0, rate);
  // Kept in a buffer of its own because bandpass() works in place. Filtering after the mix would
  // thin the two tones as well.
  Samples whoosh = noise(rate, 0.45, 3000, {0.15, 0.2, 0.6, 0.2}, 47, 0.5);
  synth::bandpass(whoosh, 800, 600, rate);
  synth::mix(s, whoosh, 0, rate);
  // Comes last so that the tones and the wind pulse together.
  synth::tremolo(s, 9, 0.5, rate);
  return finish(std::move(s), rate);
}

Samples quorlling_death_sound(int rate) {
  Tone squeak{.wave = Wave::Square, .freq = 900, .freq_end = 300, .seconds = 0.07, .volume = 0.5, .duty = 0.3,
              .env = {0.002, 0.04, 0.6, 0.05}, .lowpass = 2200};
  Samples s = synth::render(squeak, rate);
  // The puff starts at 0.07 s, just as the squeak's held part ends.
  synth::mix(s, noise(rate, 0.04, 1500, {0.001, 0.03, 0.3, 0.04}, 53, 0.3), 0.07, rate);
  return finish(std::move(s), rate);
}

Samples heal_sound(int rate) {
  // The release of 0.3 s is far longer than the step of 0.07 s, so the rising notes pile up into a
  // chord.
  Samples s = run(rate, {79, 83, 86, 91}, 0.07, 0.05, 0.3, Wave::Sine, 0.5);
  synth::mix(s, run(rate, {67, 71, 74, 79}, 0.07, 0.05, 0.3, Wave::Triangle, 0.2), 0, rate);
  return finish(std::move(s), rate);
}

Samples revive_sound(int rate) {
  Tone swell{.wave = Wave::Triangle, .freq = 220, .freq_end = 880, .seconds = 0.4, .volume = 0.5,
             .env = {0.2, 0.1, 0.8, 0.1}};
  Samples s = synth::render(swell, rate);
  // The swell is held until 0.4 s, and the three bells enter together at 0.42 s, as it fades.
  for (double m : {72.0, 76.0, 79.0}) synth::mix(s, synth::render(bell(m, 0.4, 0.3), rate), 0.42, rate);
  return finish(std::move(s), rate);
}

Samples barrier_sound(int rate) {
  Samples s;
  // Root, fifth and octave with no third, so the hum sounds neither major nor minor.
  for (double m : {60.0, 67.0, 72.0}) {
    Tone t{.wave = Wave::Sine, .freq = note(m), .seconds = 0.35, .volume = 0.4, .env = {0.03, 0.1, 0.8, 0.2}};
    synth::mix(s, synth::render(t, rate), 0, rate);
  }
  synth::tremolo(s, 7, 0.4, rate);
  // Added after the tremolo so that the bell rings steadily over the wavering hum.
  synth::mix(s, synth::render(bell(84, 0.3, 0.3), rate), 0, rate);
  return finish(std::move(s), rate);
}

// --- Dragons ----------------------------------------------------------------------------------

// A roar: a low sweeping buzz, a sub an octave under, a growl of breath, all shaken at a
// growl rate. The colour of each dragon comes from these numbers.
struct Roar {
  double seconds;
  double from_hz, to_hz;    // the buzz's sweep
  double breath_cutoff;     // the noise's brightness
  double breath;            // the noise's share
  double growl_hz, growl;   // the shake
  double fifth;             // a second buzz a fifth above (0: none)
  double airy;              // band-passes the breath into a wind (0: none)
  // Picks the breath's noise; each dragon has its own.
  std::uint32_t seed;
};

Samples roar(const Roar& r, int rate) {
  // The release takes 0.3 of the length and the held part below takes 0.7, so `seconds` is the
  // whole roar: 1.1 s gives 0.77 held and 0.33 fading. All the voices share this envelope and
  // swell as one throat.
  Envelope env{0.08, r.seconds * 0.3, 0.7, r.seconds * 0.3};
  double hold = r.seconds * 0.7;
  Tone buzz{.wave = Wave::Saw, .freq = r.from_hz, .freq_end = r.to_hz, .seconds = hold, .volume = 0.6, .env = env,
            .lowpass = 900};
  Samples s = synth::render(buzz, rate);
  // Half the sweep's frequencies at both ends, so it stays an octave under the buzz: 180 to 95 Hz
  // gives 90 to 47.5 Hz.
  Tone sub{.wave = Wave::Sine, .freq = r.from_hz / 2, .freq_end = r.to_hz / 2, .seconds = hold, .volume = 0.5,
           .env = env};
  synth::mix(s, synth::render(sub, rate), 0, rate);
  if (r.fifth > 0) {
    // The buzz is already rendered into s, so its tone can be changed and used again. A ratio of
    // 1.5 is a fifth, and with `fifth` at 0.6 its volume is 0.36.
    buzz.freq *= 1.5;
    buzz.freq_end *= 1.5;
    buzz.volume = 0.6 * r.fifth;
    synth::mix(s, synth::render(buzz, rate), 0, rate);
  }
  // Made at full level here; its share is applied only in the mix below.
  Samples breath = noise(rate, hold, r.breath_cutoff, env, r.seed, 1.0);
  if (r.airy > 0) {
    synth::bandpass(breath, r.airy, r.airy, rate);
    // The band-pass takes level away. Bringing it back keeps `breath` meaning the same share for
    // an airy roar as for the others.
    synth::normalise(breath, 1.0);
  }
  synth::mix(s, breath, 0, rate, r.breath);
  // Slow rates are heard as separate pulses and fast ones as roughness: 9 Hz gurgles, 38 Hz
  // snarls.
  synth::tremolo(s, r.growl_hz, r.growl, rate);
  // Caps the brightness of the finished blend, so even a breath cutoff of 3000 is dulled above
  // 1800 Hz.
  synth::lowpass(s, 1800, rate);
  return finish(std::move(s), rate);
}

Samples roar_red(int rate) {  // fire: a bright, crackling snarl
  return roar({.seconds = 1.1, .from_hz = 180, .to_hz = 95, .breath_cutoff = 1400, .breath = 0.55, .growl_hz = 38,
               .growl = 0.6, .fifth = 0, .airy = 0, .seed = 61},
              rate);
}
Samples roar_cloud(int rate) {  // air: a howl on the wind
  return roar({.seconds = 1.2, .from_hz = 240, .to_hz = 140, .breath_cutoff = 3000, .breath = 0.8, .growl_hz = 22,
               .growl = 0.4, .fifth = 0, .airy = 700, .seed = 67},
              rate);
}
Samples roar_ocean(int rate) {  // water: a deep gurgle
  return roar({.seconds = 1.3, .from_hz = 150, .to_hz = 85, .breath_cutoff = 500, .breath = 0.4, .growl_hz = 9,
               .growl = 0.7, .fifth = 0, .airy = 0, .seed = 71},
              rate);
}
Samples roar_mountain(int rate) {  // earth: the lowest, a rumble underneath
  Samples s = roar({.seconds = 1.4, .from_hz = 95, .to_hz = 50, .breath_cutoff = 350, .breath = 0.5, .growl_hz = 28,
                    .growl = 0.5, .fifth = 0, .airy = 0, .seed = 73},
                   rate);
  // The roar comes back already levelled and the boom changes its loudness, so the sum has to go
  // through finish() again.
  synth::mix(s, synth::boom(rate, 1.2), 0, rate, 0.5);
  return finish(std::move(s), rate);
}
Samples roar_elder(int rate) {  // elder: long, two-voiced, the grandest
  return roar({.seconds = 1.7, .from_hz = 130, .to_hz = 70, .breath_cutoff = 900, .breath = 0.5, .growl_hz = 32,
               .growl = 0.5, .fifth = 0.6, .airy = 0, .seed = 79},
              rate);
}

Samples dragon_hit_sound(int rate) {
  Samples s = synth::boom(rate, 0.6);
  synth::mix(s, synth::hit(rate, 0.6), 0, rate);
  return finish(std::move(s), rate);
}

// --- The stage result ---------------------------------------------------------------------

synth::Tune jingle(double bpm, std::string lead, std::string harmony, std::string bass) {
  synth::Tune t;
  t.bpm = bpm;
  // A step is half a beat, so 150 beats a minute makes one token of a note list last 60 / 150 / 2
  // = 0.2 s.
  t.steps_per_beat = 2;
  t.voices = {{.wave = Wave::Square, .notes = std::move(lead), .volume = 0.3, .duty = 0.25,
               .env = {0.005, 0.08, 0.6, 0.12}, .lowpass = 3200},
              {.wave = Wave::Triangle, .notes = std::move(harmony), .volume = 0.35, .env = {0.01, 0.1, 0.6, 0.2}},
              {.wave = Wave::Triangle, .notes = std::move(bass), .volume = 0.5, .env = {0.01, 0.1, 0.6, 0.2}}};
  return t;
}

Samples victory_jingle_1(int rate) {
  // Each voice has 12 tokens, 2.4 s in all. Keep the three lists equal in length when changing the
  // tune, so the voices end together.
  return synth::render_phrase(jingle(150, "G4 C5 E5 G5 - E5 G5 C6 - - - -",
                                     "E4 - - - G4 - - - E5 - - -",
                                     "C3 - - - G2 - - - C3 - - -"),
                              rate);
}

Samples victory_jingle_2(int rate) {
  // Sixteen tokens a voice at 168 beats a minute, about 2.9 s.
  return synth::render_phrase(jingle(168, "D5 D5 G5 - B5 - A5 G5 A5 B5 - - D6 - - -",
                                     "B4 - - - D5 - - - F#5 - - - G5 - - -",
                                     "G2 - - - G2 - - - D3 - - - G2 - - -"),
                              rate);
}

Samples defeat_jingle(int rate) {
  synth::Tune t;
  t.bpm = 120;
  t.steps_per_beat = 2;
  // Built by hand and not through jingle(), because it has two soft voices and no square lead.
  // Twelve tokens at 0.25 s make 3 s, the melody stepping down from E5 to A4.
  t.voices = {{.wave = Wave::Triangle, .notes = "E5 - D5 - C5 - B4 - A4 - - -", .volume = 0.5,
               .env = {0.01, 0.15, 0.6, 0.3}},
              {.wave = Wave::Sine, .notes = "A3 - - - F3 - - - A2 - - -", .volume = 0.35,
               .env = {0.05, 0.2, 0.7, 0.4}}};
  return synth::render_phrase(t, rate);
}

}  // namespace

void add_effect_sounds(SoundBook& book) {
  struct Entry {
    std::string_view name;
    // A plain function pointer, so the table can be constexpr; lambdas without captures, as used
    // for two entries, convert to it.
    Samples (*make)(int rate);
  };
  static constexpr Entry kEntries[] = {
      {snd::kSelect, select_sound},
      {snd::kRefusal, [](int rate) { return finish(synth::refusal(rate, 1.0), rate); }},
      {snd::kCancel, cancel_sound},
      {snd::kStart, start_sound},
      {snd::kClick, [](int rate) { return finish(synth::click(rate, 1.0), rate); }},
      {snd::kEscape, escape_sound},
      {snd::kShopOpen, shop_open_sound},
      {snd::kPurchase, purchase_sound},
      {snd::kUpgrade, upgrade_sound},
      {snd::kShopRefusal, shop_refusal_sound},
      {snd::kStatRefusal, stat_refusal_sound},
      {snd::kMimbo1, mimbo1_sound},
      {snd::kMimbo2, mimbo2_sound},
      {snd::kTowerBuild, tower_build_sound},
      {snd::kTowerCap, tower_cap_sound},
      {snd::kAttack, attack_sound},
      {snd::kTrapMode, trap_mode_sound},
      {snd::kTrap, trap_sound},
      {snd::kHeroHit, hero_hit_sound},
      {snd::kNexusHit, nexus_hit_sound},
      {snd::kWarning, warning_sound},
      {snd::kLevelUp, level_up_sound},
      {snd::kHitNormal, hit_normal_sound},
      {snd::kHitCritical, hit_critical_sound},
      {snd::kQuessaHit, quessa_hit_sound},
      {snd::kTowerHit, tower_hit_sound},
      {snd::kTrapBurst, trap_burst_sound},
      {snd::kStorm, storm_sound},
      {snd::kGold, gold_sound},
      {snd::kBlast, blast_sound},
      {snd::kTowerShot, tower_shot_sound},
      {snd::kBeam, beam_sound},
      {snd::kPortalOpen, portal_open_sound},
      {snd::kQuorllingDeath, quorlling_death_sound},
      {snd::kHeal, heal_sound},
      {snd::kRevive, revive_sound},
      {snd::kBarrier, barrier_sound},
      {snd::kSkillRefusal, skill_refusal_sound},
      {snd::kRoarRed, roar_red},
      {snd::kRoarCloud, roar_cloud},
      {snd::kRoarOcean, roar_ocean},
      {snd::kRoarMountain, roar_mountain},
      {snd::kRoarElder, roar_elder},
      {snd::kDragonHit, dragon_hit_sound},
      {snd::kVictoryJingle1, victory_jingle_1},
      {snd::kVictoryJingle2, victory_jingle_2},
      {snd::kDefeatJingle, defeat_jingle},
  };
  // Nothing is synthesised here. The book gets a function for each name and the sound is made when
  // that is called, at the rate it passes.
  for (const Entry& e : kEntries) {
    auto make = e.make;
    // The pointer is captured by value, so the stored function does not depend on the loop's
    // variables. A call replaces whatever `out` held.
    book.add({std::string(e.name), false, [make](std::vector<float>& out, int rate) { out = make(rate); }});
  }
}

}  // namespace vm
