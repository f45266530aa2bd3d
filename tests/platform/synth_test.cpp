#include "platform/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vm::synth {
namespace {

constexpr int kRate = 44100;

bool all_in_range(const Samples& s) {
  for (float v : s)
    if (!std::isfinite(v) || v < -1.0f || v > 1.0f) return false;
  return true;
}

// Upward zero crossings a second over [from, to) seconds: the fundamental of a plain wave.
double measured_frequency(const Samples& s, double from, double to) {
  auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
  int crossings = 0;
  for (std::size_t i = a + 1; i < b && i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  return crossings / (to - from);
}

double rms(const Samples& s, std::size_t from = 0) {
  double sum = 0;
  for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
  return s.size() > from ? std::sqrt(sum / static_cast<double>(s.size() - from)) : 0;
}

TEST(Synth, ToneLastsHoldPlusReleaseAtThePitchAsked) {
  for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Sine, Wave::Saw}) {
    Tone tone{.wave = wave, .freq = 441, .seconds = 0.5, .volume = 0.8, .env = {0.0, 0.0, 1.0, 0.1}};
    Samples s = render(tone, kRate);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::ceil(0.6 * kRate)));
    EXPECT_TRUE(all_in_range(s));
    EXPECT_NEAR(measured_frequency(s, 0.05, 0.45), 441, 6) << static_cast<int>(wave);
  }
  Tone noise{.wave = Wave::Noise, .seconds = 0.2, .volume = 0.5};
  Samples n = render(noise, kRate);
  EXPECT_TRUE(all_in_range(n));
  EXPECT_GT(rms(n), 0.1);
  EXPECT_EQ(n, render(noise, kRate)) << "noise must render the same every time";
}

TEST(Synth, SweepMovesThePitchFromStartToEnd) {
  Tone tone{.wave = Wave::Sine, .freq = 800, .freq_end = 200, .seconds = 1.0, .volume = 0.8,
            .env = {0.0, 0.0, 1.0, 0.0}};
  Samples s = render(tone, kRate);
  EXPECT_NEAR(measured_frequency(s, 0.0, 0.05), 800, 60);
  EXPECT_NEAR(measured_frequency(s, 0.95, 1.0), 200, 40);
  EXPECT_NEAR(measured_frequency(s, 0.48, 0.52), 400, 40);  // exponential: the middle is the geometric mean
}

TEST(Synth, EnvelopeRisesDecaysSustainsAndReleases) {
  Envelope env{0.1, 0.2, 0.5, 0.4};
  struct Case {
    double t, level;
  } cases[] = {{0, 0}, {0.05, 0.5}, {0.1, 1}, {0.2, 0.75}, {0.3, 0.5}, {0.9, 0.5}, {1.2, 0.25}, {1.4, 0}, {2, 0}};
  for (const Case& c : cases) EXPECT_NEAR(envelope_level(env, c.t, 1.0), c.level, 1e-9) << "t=" << c.t;
  // A note let go during its attack releases from the level it had reached.
  EXPECT_NEAR(envelope_level(env, 0.05, 0.05), 0.5, 1e-9);
  EXPECT_NEAR(envelope_level(env, 0.25, 0.05), 0.25, 1e-9);
}

TEST(Synth, LowpassTakesOutHighsAndKeepsLows) {
  Tone high{.wave = Wave::Square, .freq = 6000, .seconds = 0.2, .volume = 0.5, .env = {0, 0, 1, 0}};
  Tone low = high;
  low.freq = 100;
  Samples h = render(high, kRate), l = render(low, kRate);
  double h_before = rms(h), l_before = rms(l);
  lowpass(h, 800, kRate);
  lowpass(l, 800, kRate);
  EXPECT_LT(rms(h, 2000), h_before * 0.3);
  EXPECT_GT(rms(l, 2000), l_before * 0.8);
}

TEST(Synth, MixAppendAndNormalise) {
  Samples out(10, 0.5f);
  mix(out, Samples(10, 0.25f), 5.0 / kRate, kRate, 2);
  ASSERT_EQ(out.size(), 15u);
  EXPECT_FLOAT_EQ(out[4], 0.5f);
  EXPECT_FLOAT_EQ(out[5], 1.0f);
  EXPECT_FLOAT_EQ(out[14], 0.5f);
  append(out, Samples(3, -2.0f), kRate, 2.0 / kRate);
  ASSERT_EQ(out.size(), 20u);
  EXPECT_FLOAT_EQ(out[16], 0.0f);
  EXPECT_FLOAT_EQ(out[17], -2.0f);
  normalise(out, 0.5);
  EXPECT_FLOAT_EQ(static_cast<float>(peak(out)), 0.5f);
  EXPECT_FLOAT_EQ(out[5], 0.25f);
  Samples quiet(8, 0.0f);
  normalise(quiet, 0.5);
  EXPECT_EQ(quiet, Samples(8, 0.0f));
}

TEST(Synth, NotesParseAsNamesOrSemitones) {
  struct Case {
    const char* token;
    int midi;
  } good[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb2", 46}, {"c5", 72}, {"G9", 127},
              {"0", 60},  {"+7", 67}, {"-12", 48}, {"7", 67}};
  for (const Case& c : good) {
    ASSERT_TRUE(parse_note(c.token).has_value()) << c.token;
    EXPECT_EQ(*parse_note(c.token), c.midi) << c.token;
  }
  for (const char* bad : {"", "H4", "C", "C44", "C#", "7a", "+", "-", "Cb-1", "200", "E#", "A9"})
    EXPECT_FALSE(parse_note(bad).has_value()) << bad;
  EXPECT_NEAR(note_frequency(69), 440, 1e-9);
  EXPECT_NEAR(note_frequency(81), 880, 1e-9);
}

TEST(Synth, CuesAreAudibleWithinRangeAndShort) {
  struct Case {
    const char* name;
    Samples (*cue)(int, double);
    double min_s, max_s;
  } cases[] = {{"tap", tap, 0.02, 0.12},     {"click", click, 0.01, 0.06},  {"coin", coin, 0.15, 0.5},
               {"hit", hit, 0.05, 0.2},      {"boom", boom, 0.3, 1.2},      {"refusal", refusal, 0.15, 0.4},
               {"fanfare", fanfare, 0.5, 1.2}};
  for (const Case& c : cases) {
    Samples s = c.cue(kRate, 1.0);
    double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, c.min_s) << c.name;
    EXPECT_LE(seconds, c.max_s) << c.name;
    EXPECT_TRUE(all_in_range(s)) << c.name;
    EXPECT_NEAR(peak(s), kReadyCuePeak, 1e-3) << c.name;
    EXPECT_GT(rms(s), 0.02) << c.name;
    EXPECT_EQ(s, c.cue(kRate, 1.0)) << c.name << " must render the same every time";
  }
  // A bigger boom lasts longer.
  EXPECT_GT(boom(kRate, 2.0).size(), boom(kRate, 1.0).size());
}

TEST(Synth, TuneLengthIsAWholeNumberOfBeats) {
  for (double bpm : {90.0, 112.0, 137.0}) {
    for (int spb : {1, 2, 4}) {
      Tune tune{.bpm = bpm, .steps_per_beat = spb, .voices = {{.notes = "C4 D4 E4 - G4 . A4"}}};
      int beats = (7 + spb - 1) / spb;
      EXPECT_EQ(tune_steps(tune), beats * spb);
      double exact = beats * 60.0 / bpm * kRate;
      EXPECT_NEAR(static_cast<double>(tune_length(tune, kRate)), exact, 0.5) << bpm << " bpm, " << spb;
      EXPECT_EQ(render_tune(tune, kRate).size(), tune_length(tune, kRate));
    }
  }
}

TEST(Synth, TuneLoopsWithoutASeam) {
  // The only note sits on the last step and rings on past the end: its tail has to reappear
  // at the start of the pass, and the join of the end to the start must be smooth.
  Tune tune{.bpm = 120, .steps_per_beat = 2,
            .voices = {{.wave = Wave::Sine, .notes = ". . . . . . . C5", .volume = 0.5,
                        .env = {0.005, 0.05, 0.8, 0.3}}}};
  Samples s = render_tune(tune, kRate);
  ASSERT_EQ(s.size(), static_cast<std::size_t>(2 * kRate));  // 4 beats at 120 bpm
  EXPECT_TRUE(all_in_range(s));
  EXPECT_LE(peak(s), kTunePeak + 1e-6);
  Samples head(s.begin(), s.begin() + kRate / 10);
  EXPECT_GT(peak(head), 0.1) << "the tail of the last note was cut off at the loop point";
  double largest_step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::fabs(double(s[i]) - s[i - 1]));
  EXPECT_LE(std::fabs(double(s.front()) - s.back()), largest_step + 1e-6);
}

TEST(Synth, ShorterVoicesRepeatToFillTheTune) {
  Tune tune{.bpm = 120, .steps_per_beat = 1,
            .voices = {{.wave = Wave::Sine, .notes = "C4 - - -"}, {.wave = Wave::Sine, .notes = "G4 ."}}};
  Samples s = render_tune(tune, kRate);
  auto segment = [&s](double from, double to) {
    return rms(Samples(s.begin() + static_cast<long>(from * kRate), s.begin() + static_cast<long>(to * kRate)));
  };
  // Beat 2 has the held C4 alone; beat 3 has the second voice's repeated G4 over it.
  double alone = segment(0.6, 0.95), together = segment(1.1, 1.45);
  EXPECT_GT(alone, 0.05);
  EXPECT_GT(together, alone * 1.2);
}

TEST(Synth, BandpassKeepsItsBandAndCutsBothSides) {
  auto level_after = [](double freq) {
    Tone t{.wave = Wave::Sine, .freq = freq, .seconds = 0.5, .volume = 0.5, .env = {0, 0, 1, 0}};
    Samples s = render(t, kRate);
    double before = rms(s, kRate / 10);
    bandpass(s, 1000, 200, kRate);
    return rms(s, kRate / 10) / before;
  };
  EXPECT_NEAR(level_after(1000), 1.0, 0.05);  // unity at the centre
  EXPECT_LT(level_after(250), 0.1);
  EXPECT_LT(level_after(4000), 0.1);
  EXPECT_GT(level_after(1080), 0.6);  // inside the band
}

TEST(Synth, TremoloDipsByItsDepthAtItsRate) {
  Samples flat(kRate, 0.5f);
  Samples s = flat;
  tremolo(s, 10, 0.4, kRate);
  // Full level at the start of each cycle, 1 - depth at its middle.
  EXPECT_NEAR(s[0], 0.5, 1e-6);
  EXPECT_NEAR(s[kRate / 20], 0.5 * 0.6, 1e-3);
  EXPECT_NEAR(s[kRate / 10], 0.5, 1e-3);
  Samples untouched = flat;
  tremolo(untouched, 10, 0.0, kRate);
  EXPECT_EQ(untouched, flat);
}

Samples sine(double hz, double seconds, double amplitude) {
  Samples s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(amplitude * std::sin(6.283185307179586 * hz * static_cast<double>(i) / kRate));
  return s;
}

TEST(Synth, LoudnessIsTheLoudestMomentAsTheEarWeighsIt) {
  // The scale of loudness meters: a full-scale 1 kHz sine reads -3 dB.
  EXPECT_NEAR(loudness(sine(997, 1, 1), kRate), -3.01, 0.02);
  // A soft tone with one loud burst: the burst sets the loudness.
  Samples s = sine(997, 1, 0.1);
  Samples burst = sine(997, 0.2, 0.8);
  std::copy(burst.begin(), burst.end(), s.begin() + kRate / 2);
  EXPECT_NEAR(loudness(s, kRate), -3.01 + 20 * std::log10(0.8), 0.05);
  // The weighting: deep notes count for less and highs for a little more than the middle.
  double middle = loudness(sine(1000, 1, 0.5), kRate);
  EXPECT_LT(loudness(sine(30, 1, 0.5), kRate), middle - 6);
  EXPECT_LT(loudness(sine(100, 1, 0.5), kRate), middle - 1);
  EXPECT_NEAR(loudness(sine(4000, 1, 0.5), kRate), middle + 3.3, 0.5);
  // A sound shorter than 100 ms counts over 100 ms: a tenth as long, 10 dB softer.
  EXPECT_NEAR(loudness(sine(1000, 0.01, 0.5), kRate), loudness(sine(1000, 0.1, 0.5), kRate) - 10, 0.2);
  EXPECT_EQ(loudness({}, kRate), kSilence);
  EXPECT_EQ(loudness(Samples(kRate, 0.0f), kRate), kSilence);
}

TEST(Synth, LevelMeetsTheCueLoudnessUnlessThePeakStopsIt) {
  for (double amplitude : {0.05, 0.9}) {  // raised and lowered alike
    Samples s = sine(700, 0.5, amplitude);
    Samples before = s;
    level(s, kRate);
    EXPECT_NEAR(loudness(s, kRate), kCueLoudness, 0.01) << amplitude;
    EXPECT_NEAR(s[100] / before[100], s[kRate / 4] / before[kRate / 4], 1e-4) << "the whole sound scales alike";
  }
  // A lone spike cannot reach the loudness without passing the peak: it stops at the peak.
  Samples spike(kRate / 10, 0.0f);
  spike[10] = 0.1f;
  level(spike, kRate);
  EXPECT_NEAR(peak(spike), kCuePeak, 1e-6);
  EXPECT_LT(loudness(spike, kRate), kCueLoudness);
  Samples quiet(kRate, 0.0f);
  level(quiet, kRate);
  EXPECT_EQ(quiet, Samples(kRate, 0.0f));
}

TEST(Synth, SquaresCarryNoDcWhateverTheirDuty) {
  for (double duty : {0.125, 0.25, 0.5, 0.7}) {
    // Two hundred whole cycles, so that a part cycle adds nothing to the mean.
    Tone tone{.wave = Wave::Square, .freq = 400, .seconds = 0.5, .volume = 0.5, .duty = duty,
              .env = {0.0, 0.0, 1.0, 0.0}};
    Samples s = render(tone, kRate);
    EXPECT_NEAR(dc_offset(s), 0, 1e-3) << duty;
    // Still a pulse of that duty: high for that share of the cycle.
    double high = static_cast<double>(std::count_if(s.begin(), s.end(), [](float v) { return v > 0; }));
    EXPECT_NEAR(high / static_cast<double>(s.size()), duty, 0.02) << duty;
  }
  EXPECT_NEAR(dc_offset(Samples(10, 0.25f)), 0.25, 1e-9);
  EXPECT_EQ(dc_offset({}), 0.0);
}

TEST(Synth, TuneLoopsCarryNoDc) {
  // Low-passed noise (a soft kick) wanders off zero over a pass; the loop takes its mean off.
  Tune tune{.bpm = 120, .steps_per_beat = 2,
            .voices = {{.wave = Wave::Noise, .notes = "C4 . . . C4 . . .", .volume = 0.35,
                        .env = {0.001, 0.06, 0.0, 0.04}, .lowpass = 250},
                       {.wave = Wave::Square, .notes = "C4 - E4 - G4 - - -", .volume = 0.3, .duty = 0.25}}};
  Samples s = render_tune(tune, kRate);
  EXPECT_NEAR(dc_offset(s), 0, 1e-6);
  EXPECT_NEAR(peak(s), kTunePeak, 1e-6);
}

TEST(Synth, PhraseLetsTheLastNoteRingInsteadOfFolding) {
  Tune tune{.bpm = 120, .steps_per_beat = 2,
            .voices = {{.wave = Wave::Sine, .notes = ". . . . C5 . . C5", .volume = 0.5,
                        .env = {0.005, 0.05, 0.8, 0.3}}}};
  Samples loop = render_tune(tune, kRate), phrase = render_phrase(tune, kRate);
  EXPECT_EQ(loop.size(), tune_length(tune, kRate));
  // The phrase grows by the last note's release.
  EXPECT_NEAR(static_cast<double>(phrase.size()), loop.size() + 0.3 * kRate, 2);
  EXPECT_LE(peak(phrase), kCuePeak + 1e-6);
  EXPECT_NEAR(loudness(phrase, kRate), kCueLoudness, 0.01) << "a phrase is levelled as a cue";
  // In the loop the tail of the last note comes back at the start; in the phrase the start
  // stays silent until the first note.
  Samples loop_head(loop.begin() + kRate / 20, loop.begin() + kRate / 5);
  Samples phrase_head(phrase.begin() + kRate / 20, phrase.begin() + kRate / 5);
  EXPECT_GT(peak(loop_head), 0.01);
  EXPECT_LT(peak(phrase_head), 1e-6);
}

}  // namespace
}  // namespace vm::synth
