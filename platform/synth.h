// The synthesiser toolkit behind every sound-book entry: oscillators, envelopes, pitch
// sweeps, a gentle low-pass, mixing, a step sequencer for looping tunes, normalisation, and
// a few ready cues (tap, click, coin, hit, boom, refusal, fanfare) that entries compose.
//
// Everything renders mono float samples at a given rate and is deterministic (noise comes
// from a seeded generator), so a sound renders the same at every first use.
//
// Levels: every sound-book entry that plays once ends levelled (level()) to one loudness
// (kCueLoudness, see loudness()) with its peak under kCuePeak; tunes stay under kTunePeak.
// Squares and saws are band-limited, low-passed and carry no DC, so nothing in the book is
// loud or harsh and no cue stands out from the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm::synth {

using Samples = std::vector<float>;

// The highest peak of a cue: 2 dB under full scale, so a cue never clips, even after the
// rounding to 16 bits. Tunes stay under kTunePeak, lower, as they run under the effects.
inline constexpr double kCuePeak = 0.8;
inline constexpr double kTunePeak = 0.45;
// The peak of the ready cues below, the parts that entries mix.
inline constexpr double kReadyCuePeak = 0.6;
// The loudness every cue is levelled to, in dB on the scale of loudness(). Peaks alone do not
// make sounds equally loud (a held square at a given peak is far louder than a click that
// reaches it once), so cues are matched by loudness and only kept under the peak.
inline constexpr double kCueLoudness = -16.0;
// What loudness() says of silence.
inline constexpr double kSilence = -120.0;

enum class Wave { Square, Triangle, Sine, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.05;
};

// The envelope's level `t` seconds into a note held for `hold` seconds (the release starts
// when the hold ends).
double envelope_level(const Envelope& env, double t, double hold);

// One voice sounding one note, optionally sweeping its pitch.
struct Tone {
  Wave wave = Wave::Square;
  double freq = 440;       // Hz at the start
  double freq_end = 0;     // Hz at the end of the release; 0 keeps the pitch
  double seconds = 0.1;    // how long the note is held; the release follows
  double volume = 0.5;     // 0 to 1
  double duty = 0.5;       // squares only: the share of the cycle spent high (the wave is
                           // centred on zero whatever the duty, so it carries no DC)
  Envelope env{};
  double lowpass = 0;      // cut-off in Hz; 0 leaves the tone as it is
  std::uint32_t seed = 1;  // noise only
};

// The tone's samples: seconds + release long.
Samples render(const Tone& tone, int rate);

// Adds `in` times `gain` into `out` starting `at_seconds` in; `out` grows as needed.
void mix(Samples& out, const Samples& in, double at_seconds, int rate, double gain = 1);
// Appends `in` after `out`, with `gap_seconds` of silence between.
void append(Samples& out, const Samples& in, int rate, double gap_seconds = 0);
// A one-pole low-pass: takes the edge off bright voices.
void lowpass(Samples& samples, double cutoff_hz, int rate);
// A two-pole resonator with unity gain at its centre: keeps a band about `bandwidth_hz` wide
// around `centre_hz` (wind, water, the hiss of a consonant).
void bandpass(Samples& samples, double centre_hz, double bandwidth_hz, int rate);
// Scales the samples by a slow or fast wave between 1 - depth and 1: a tremolo at a few Hz,
// a growl at 20 to 50 Hz. `depth` 0 leaves them alone, 1 dips to silence.
void tremolo(Samples& samples, double hz, double depth, int rate);
// The largest absolute sample (0 for silence).
double peak(const Samples& samples);
// Scales the samples so the loudest one sits at `target` (silence is left alone).
void normalise(Samples& samples, double target = kCuePeak);
// How loud a sound strikes the ear at its loudest moment, in dB: the mean square of its
// loudest 100 ms after the K-weighting of broadcast loudness meters (a high-pass under about
// 40 Hz and a 4 dB shelf above about 1.5 kHz, as the ear hears), as 10 log10 - 0.691. A
// full-scale 1 kHz sine reads -3 dB; a sound shorter than 100 ms is measured over 100 ms, as
// the ear sums a short sound over about that long. kSilence for silence.
double loudness(const Samples& samples, int rate);
// Scales the samples to `loudness_db`, or as near as `ceiling` lets the peak go.
void level(Samples& samples, int rate, double loudness_db = kCueLoudness, double ceiling = kCuePeak);
// The mean of the samples: 0 for a sound without DC offset.
double dc_offset(const Samples& samples);

// Notes: MIDI numbers, C4 = 60, A4 = 69 = 440 Hz.
double note_frequency(double midi_note);
// "C4", "F#3", "Bb2" (names, sharps and flats, octave 0 to 9), or a signed number of
// semitones above C4 ("0" is C4, "7" G4, "-12" C3). Nothing for anything else.
std::optional<int> parse_note(std::string_view token);

// A looping tune: voices of step tokens played together at one tempo.
struct TuneVoice {
  Wave wave = Wave::Triangle;
  // One token a step, separated by spaces: a note (see parse_note), "-" holds the note
  // before for one more step, "." rests.
  std::string notes;
  double volume = 0.3;
  int transpose = 0;  // semitones
  double duty = 0.5;
  Envelope env{0.01, 0.08, 0.6, 0.08};
  double lowpass = 0;
};

struct Tune {
  double bpm = 120;
  int steps_per_beat = 2;
  std::vector<TuneVoice> voices;  // two or three; a shorter voice repeats to fill the tune
};

// Steps in one pass of the tune: its longest voice, rounded up to whole beats.
int tune_steps(const Tune& tune);
// Samples in one pass: a whole number of beats at the tune's tempo.
std::size_t tune_length(const Tune& tune, int rate);
// One pass of the tune, tune_length samples long, without DC and normalised to kTunePeak.
// Tails of notes that ring past the end are folded back onto the start, so played on a loop
// it runs on without a seam.
Samples render_tune(const Tune& tune, int rate);
// The same pass as a phrase that ends (a jingle): the last notes ring on past the last step
// instead of folding back onto the start; levelled as a cue (see level()).
Samples render_phrase(const Tune& tune, int rate);

// Ready cues. `pitch` scales every frequency (1 = as designed). They are parts to build an
// entry from, so each comes out at one peak (kReadyCuePeak) and keeps its balance against
// the other voices of a mix; the entry levels the whole at its end.
Samples tap(int rate, double pitch = 1);      // a soft button tap
Samples click(int rate, double pitch = 1);    // a shorter, drier tick
Samples coin(int rate, double pitch = 1);     // two bright rising notes
Samples hit(int rate, double pitch = 1);      // a thud with a little grit
Samples boom(int rate, double size = 1);      // a low rumble; size stretches and deepens it
Samples refusal(int rate, double pitch = 1);  // two low soft buzzes: "not possible"
Samples fanfare(int rate, double pitch = 1);  // a short rising arpeggio with a held top note

}  // namespace vm::synth
