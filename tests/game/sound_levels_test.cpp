// Every entry of the game's sound book, rendered at the rate the game plays it, held to the
// levels a player's ear and speaker need:
//   - no clipping: the peak at most -1 dBFS;
//   - no DC offset: the mean of the samples at most -40 dBFS (1% of full scale);
//   - effects at one loudness: every sound that plays once (effects, jingles, voices) within
//     1.5 dB of the cue loudness, so any two within 3 dB of each other. Loudness is
//     synth::loudness: the K-weighted mean square of the loudest 100 ms, in dB;
//   - loops that join without a click: the jump from the last sample back to the first no
//     larger than the largest step between neighbouring samples within 10 ms of the seam.
// The checks are a table over the whole book, so a new entry that breaks one fails here; the
// first tests show that each check catches the fault it is for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/sound_catalogue.h"
#include "platform/sdl_audio.h"
#include "platform/sound_book.h"
#include "platform/synth.h"

namespace vm {
namespace {

constexpr int kRate = SdlAudio::kRate;
constexpr double kMaxPeakDb = -1.0;
constexpr double kMaxDcDb = -40.0;
constexpr double kLoudnessBand = 1.5;  // dB either side of synth::kCueLoudness
constexpr double kSeamWindow = 0.01;   // seconds either side of a loop's seam

double db(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : synth::kSilence; }

// The first fault of a buffer against the levels of every entry; empty when there is none.
std::string clipping_or_dc(const synth::Samples& s) {
  if (s.empty()) return "renders nothing";
  if (!std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); })) return "renders a non-number";
  std::ostringstream why;
  if (double p = db(synth::peak(s)); p > kMaxPeakDb) why << "clips: peak " << p << " dBFS";
  else if (double dc = db(std::fabs(synth::dc_offset(s))); dc > kMaxDcDb) why << "DC offset " << dc << " dBFS";
  return why.str();
}

// A sound that plays once: loud as the other cues.
std::string off_the_cue_loudness(const synth::Samples& s) {
  double l = synth::loudness(s, kRate);
  if (std::fabs(l - synth::kCueLoudness) <= kLoudnessBand) return "";
  std::ostringstream why;
  why << "loudness " << l << " dB, not within " << kLoudnessBand << " dB of " << synth::kCueLoudness;
  return why.str();
}

// The jump at the seam of a loop, and the largest step of the samples around it.
struct Seam {
  double jump, largest_step;
};

Seam seam_of(const synth::Samples& s) {
  std::size_t n = s.size(), w = std::min(static_cast<std::size_t>(kSeamWindow * kRate), n / 2);
  double largest = 0;
  for (std::size_t i = 1; i < w; ++i) {
    largest = std::max(largest, std::fabs(double(s[i]) - s[i - 1]));
    largest = std::max(largest, std::fabs(double(s[n - i]) - s[n - i - 1]));
  }
  return {std::fabs(double(s.front()) - s.back()), largest};
}

std::string clicks_at_the_seam(const synth::Samples& s) {
  if (s.size() < 4) return "too short to loop";
  Seam seam = seam_of(s);
  if (seam.jump <= seam.largest_step) return "";
  std::ostringstream why;
  why << "clicks at the seam: a jump of " << seam.jump << " where the samples around it step at most "
      << seam.largest_step;
  return why.str();
}

bool loops(const SoundDef& def) { return def.music || looping_tune(def.name).has_value(); }

synth::Samples sine(double hz, double seconds, double amplitude) {
  synth::Tone t{.wave = synth::Wave::Sine, .freq = hz, .seconds = seconds, .volume = amplitude,
                .env = {0.005, 0, 1, 0.005}};
  return synth::render(t, kRate);
}

TEST(SoundLevels, ClippingAndDcAreCaught) {
  synth::Samples clean = sine(440, 0.3, 0.85);
  EXPECT_EQ(clipping_or_dc(clean), "");
  synth::Samples loud = sine(440, 0.3, 0.95);  // -0.4 dBFS
  EXPECT_NE(clipping_or_dc(loud).find("clips"), std::string::npos);
  synth::Samples biased = clean;
  for (float& v : biased) v = v * 0.9f + 0.02f;  // the bias of a thin pulse wave
  EXPECT_NE(clipping_or_dc(biased).find("DC"), std::string::npos);
  EXPECT_NE(clipping_or_dc({}), "");
}

TEST(SoundLevels, LoudnessOffTheCueIsCaught) {
  synth::Samples s = sine(660, 0.3, 0.5);
  synth::level(s, kRate);
  EXPECT_EQ(off_the_cue_loudness(s), "");
  synth::Samples quiet = s;
  for (float& v : quiet) v *= 0.7f;  // 3 dB under
  EXPECT_NE(off_the_cue_loudness(quiet), "");
  synth::Samples loud = s;
  for (float& v : loud) v *= 1.3f;  // 2.3 dB over
  EXPECT_NE(off_the_cue_loudness(loud), "");
}

TEST(SoundLevels, AClickAtTheSeamIsCaught) {
  // A tone that rings past the end of its bar: folded back onto the start it loops smoothly;
  // with the ringing cut at the bar line it jumps from the held note to silence.
  synth::Tune tune{.bpm = 120, .steps_per_beat = 2,
                   .voices = {{.wave = synth::Wave::Triangle, .notes = "A4 - - - - - - -", .volume = 0.4,
                               .env = {0.005, 0.05, 0.8, 0.1}}}};
  synth::Samples loop = synth::render_tune(tune, kRate);
  EXPECT_EQ(clicks_at_the_seam(loop), "");
  tune.voices[0].notes = "A4 - - - - - - - - -";  // held over the bar line
  tune.voices[0].env.release = 0;
  synth::Samples cut = synth::render_phrase(tune, kRate);
  cut.resize(static_cast<std::size_t>(kRate * 2));  // the first bar alone, as a loop
  EXPECT_NE(clicks_at_the_seam(cut), "");
}

// Every entry of the book the game fills, rendered once at the game's rate.
struct Rendered {
  const SoundDef* def;
  synth::Samples samples;
};

const std::vector<Rendered>& game_sounds() {
  static const std::vector<Rendered> all = [] {
    register_books();
    std::vector<Rendered> out;
    for (const SoundDef* def : SoundBook::game().all()) {
      out.push_back({def, {}});
      def->synth(out.back().samples, kRate);
    }
    return out;
  }();
  return all;
}

TEST(SoundLevels, NoEntryClipsOrCarriesDc) {
  ASSERT_GT(game_sounds().size(), 100u);
  for (const Rendered& r : game_sounds()) EXPECT_EQ(clipping_or_dc(r.samples), "") << r.def->name;
}

TEST(SoundLevels, EverySoundThatPlaysOnceIsAsLoudAsTheOthers) {
  double quietest = 0, loudest = synth::kSilence;
  int once = 0;
  for (const Rendered& r : game_sounds()) {
    if (loops(*r.def)) continue;
    ++once;
    EXPECT_EQ(off_the_cue_loudness(r.samples), "") << r.def->name;
    double l = synth::loudness(r.samples, kRate);
    quietest = std::min(quietest, l);
    loudest = std::max(loudest, l);
  }
  EXPECT_GT(once, 100);
  EXPECT_LE(loudest - quietest, 2 * kLoudnessBand);
}

TEST(SoundLevels, EveryLoopJoinsWithoutAClick) {
  int loops_seen = 0;
  for (const Rendered& r : game_sounds()) {
    if (!loops(*r.def)) continue;
    ++loops_seen;
    EXPECT_EQ(clicks_at_the_seam(r.samples), "") << r.def->name;
    // Tunes run under the effects.
    EXPECT_LE(synth::peak(r.samples), synth::kTunePeak + 1e-6) << r.def->name;
  }
  EXPECT_GE(loops_seen, 3);  // the title, the battle and the slowing field at least
}

}  // namespace
}  // namespace vm
