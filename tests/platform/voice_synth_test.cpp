// The made-up speech: phrases parse or are refused, render softly and repeatably, last as
// long as their syllables and marks say, carry their vowels in the spectrum and their pitch
// where the timbre puts it.
#include "platform/voice_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm::synth {
namespace {

constexpr int kRate = 22050;

double seconds(const Samples& s) { return static_cast<double>(s.size()) / kRate; }

double energy(const Samples& s) {
  double e = 0;
  for (float v : s) e += static_cast<double>(v) * v;
  return e;
}

// The share of the sound's energy that lies in a band.
double band_share(Samples s, double centre, double width) {
  double all = energy(s);
  bandpass(s, centre, width, kRate);
  return all > 0 ? energy(s) / all : 0;
}

// The fundamental of the middle of the sound, by autocorrelation over 80 to 800 Hz.
double pitch_of(const Samples& s) {
  std::size_t from = s.size() / 3, len = static_cast<std::size_t>(kRate * 0.08);
  double best = 0;
  int best_lag = 0;
  for (int lag = kRate / 800; lag <= kRate / 80; ++lag) {
    double c = 0;
    for (std::size_t i = from; i < from + len; ++i) c += static_cast<double>(s[i]) * s[i + static_cast<std::size_t>(lag)];
    if (c > best) {
      best = c;
      best_lag = lag;
    }
  }
  return best_lag ? static_cast<double>(kRate) / best_lag : 0;
}

TEST(VoiceSynth, PhrasesParseOrAreRefused) {
  for (const char* good : {"a", "ha! ya^", "o~_ u_", "ki ta, po!", "ai", "yo'", "  a   e ", "mu~^!,", "wa sa ne"})
    EXPECT_TRUE(valid_phrase(good)) << good;
  for (const char* bad : {"", "   ", "x", "k", "hh", "ka?", "kaeo", "!a", "ba", "a-e"})
    EXPECT_FALSE(valid_phrase(bad)) << bad;
}

TEST(VoiceSynth, SpeechIsSoftInRangeAndTheSameEveryTime) {
  VoiceTimbre timbre;
  Samples s = speak("ha! ya^ ko~_", timbre, kRate);
  ASSERT_FALSE(s.empty());
  for (float v : s) ASSERT_TRUE(std::isfinite(v) && v >= -1 && v <= 1);
  EXPECT_GT(peak(s), 0.2);
  EXPECT_LE(peak(s), kCuePeak + 1e-6);
  EXPECT_NEAR(loudness(s, kRate), kCueLoudness, 1.5) << "a line is as loud as the other cues";
  EXPECT_EQ(s, speak("ha! ya^ ko~_", timbre, kRate));
  EXPECT_TRUE(speak("ha? ya", timbre, kRate).empty()) << "a phrase it cannot read says nothing";
}

TEST(VoiceSynth, SyllablesAndMarksSetTheLength) {
  VoiceTimbre t;
  double one = seconds(speak("a", t, kRate));
  EXPECT_LT(one, seconds(speak("a a", t, kRate)));
  EXPECT_LT(seconds(speak("a a", t, kRate)), seconds(speak("a a a", t, kRate)));
  EXPECT_GT(seconds(speak("a~", t, kRate)), one);
  EXPECT_LT(seconds(speak("a'", t, kRate)), one);
  EXPECT_GT(seconds(speak("a, a", t, kRate)), seconds(speak("a a", t, kRate)));
  EXPECT_GT(seconds(speak("sa", t, kRate)), one) << "an onset comes before its vowel";
  VoiceTimbre fast = t;
  fast.speed = 2;
  EXPECT_LT(seconds(speak("a a a", fast, kRate)), seconds(speak("a a a", t, kRate)));
}

TEST(VoiceSynth, VowelsShapeTheSpectrum) {
  VoiceTimbre t;
  t.vibrato = 0;
  Samples i = speak("i~", t, kRate), u = speak("u~", t, kRate), a = speak("a~", t, kRate);
  // "i" puts its second formant near 2.3 kHz, "u" near 0.9 kHz.
  auto tilt = [](const Samples& s) { return band_share(s, 2250, 300) / band_share(s, 870, 200); };
  EXPECT_GT(tilt(i), 10 * tilt(u));
  // "a" opens the first formant far above that of "i".
  EXPECT_GT(band_share(a, 750, 250), 3 * band_share(i, 750, 250));
  // A larger formant scale (a smaller speaker) moves the energy up.
  VoiceTimbre small = t;
  small.formant_scale = 1.3;
  Samples a_small = speak("a~", small, kRate);
  EXPECT_GT(band_share(a_small, 950, 250), band_share(a, 950, 250));
}

TEST(VoiceSynth, PitchComesFromTheTimbreAndTheShift) {
  VoiceTimbre t;
  t.vibrato = 0;
  t.pitch = 200;
  EXPECT_NEAR(pitch_of(speak("a~", t, kRate)), 200, 12);
  EXPECT_NEAR(pitch_of(speak("a~", t, kRate, 12)), 400, 25);
  t.pitch = 120;
  EXPECT_NEAR(pitch_of(speak("o~", t, kRate)), 120, 8);
}

}  // namespace
}  // namespace vm::synth
