// The synthesiser toolkit: oscillators, envelopes, sweeps, filter, mixing, sequencer, cues.
#include "platform/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/log.h"

namespace vm::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Smooths the jump of a square or saw over one sample on each side, which removes most of
// the aliasing that makes naive squares sound harsh.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A small linear congruential generator: repeatable noise without global state.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
  double next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t m_state;
};

std::size_t samples_for(double seconds, int rate) {
  if (!(seconds > 0) || rate <= 0) return 0;
  return static_cast<std::size_t>(std::ceil(seconds * rate));
}

Samples finish_cue(Samples s) {
  normalise(s, kReadyCuePeak);
  return s;
}

// The K-weighting of loudness meters as two biquads at any rate: a shelf lifting everything
// above about 1.5 kHz by 4 dB (the head's effect on what reaches the ear), then a high-pass
// under about 40 Hz (the ear's deafness to the lowest notes).
class KWeighting {
 public:
  explicit KWeighting(int rate) {
    double k = std::tan(kPi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    m_shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    m_highpass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  }
  double step(double x) { return m_highpass.step(m_shelf.step(x)); }

 private:
  struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
      double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      return y;
    }
  };
  Biquad m_shelf, m_highpass;
};

}  // namespace

double envelope_level(const Envelope& env, double t, double hold) {
  auto held = [&env](double at) {
    if (at < 0) return 0.0;
    if (at < env.attack) return at / env.attack;
    at -= std::max(env.attack, 0.0);
    if (at < env.decay) return 1.0 - (1.0 - env.sustain) * (at / env.decay);
    return env.sustain;
  };
  if (t < hold) return std::clamp(held(t), 0.0, 1.0);
  double from = std::clamp(held(hold), 0.0, 1.0);
  if (!(env.release > 0)) return 0.0;
  double left = 1.0 - (t - hold) / env.release;
  return left > 0 ? from * left : 0.0;
}

Samples render(const Tone& tone, int rate) {
  double release = std::max(tone.env.release, 0.0);
  double total = std::max(tone.seconds, 0.0) + release;
  Samples out(samples_for(total, rate), 0.0f);
  if (out.empty()) return out;

  Noise noise(tone.seed);
  double phase = 0;
  double duty = std::clamp(tone.duty, 0.05, 0.95);
  bool sweep = tone.freq_end > 0 && tone.freq > 0 && tone.freq_end != tone.freq;
  double ratio = sweep ? tone.freq_end / tone.freq : 1.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // Exponential sweeps sound even to the ear: equal time, equal musical interval.
    double freq = sweep ? tone.freq * std::pow(ratio, t / total) : tone.freq;
    double dt = std::clamp(freq / rate, 0.0, 0.5);
    double v = 0;
    switch (tone.wave) {
      case Wave::Square: {
        // A pulse of this duty averages 2 duty - 1; taking that off keeps a thin pulse from
        // carrying a DC offset that thumps as its envelope opens and closes.
        v = (phase < duty ? 1.0 : -1.0) - (2 * duty - 1);
        v += poly_blep(phase, dt);
        v -= poly_blep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        break;
      }
      case Wave::Triangle:
        v = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Saw:
        v = 2.0 * phase - 1.0 - poly_blep(phase, dt);
        break;
      case Wave::Noise:
        v = noise.next();
        break;
    }
    out[i] = static_cast<float>(v * tone.volume * envelope_level(tone.env, t, tone.seconds));
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
  if (tone.lowpass > 0) lowpass(out, tone.lowpass, rate);
  return out;
}

void mix(Samples& out, const Samples& in, double at_seconds, int rate, double gain) {
  if (in.empty()) return;
  std::size_t at = at_seconds > 0 ? static_cast<std::size_t>(std::llround(at_seconds * rate)) : 0;
  if (out.size() < at + in.size()) out.resize(at + in.size(), 0.0f);
  for (std::size_t i = 0; i < in.size(); ++i) out[at + i] += static_cast<float>(in[i] * gain);
}

void append(Samples& out, const Samples& in, int rate, double gap_seconds) {
  out.resize(out.size() + samples_for(gap_seconds, rate), 0.0f);
  out.insert(out.end(), in.begin(), in.end());
}

void lowpass(Samples& samples, double cutoff_hz, int rate) {
  if (!(cutoff_hz > 0) || rate <= 0) return;
  double a = 1.0 - std::exp(-kTwoPi * cutoff_hz / rate);
  double y = 0;
  for (float& s : samples) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

void bandpass(Samples& samples, double centre_hz, double bandwidth_hz, int rate) {
  if (!(centre_hz > 0) || !(bandwidth_hz > 0) || rate <= 0) return;
  // The constant-peak band-pass biquad: gain 1 at the centre, zeros at DC and at half the rate.
  double w0 = kTwoPi * std::min(centre_hz, 0.45 * rate) / rate;
  double q = std::max(centre_hz / bandwidth_hz, 0.1);
  double alpha = std::sin(w0) / (2 * q);
  double a0 = 1 + alpha;
  double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : samples) {
    double x = s;
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
}

void tremolo(Samples& samples, double hz, double depth, int rate) {
  if (!(hz > 0) || rate <= 0) return;
  depth = std::clamp(depth, 0.0, 1.0);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double level = 1.0 - depth * 0.5 * (1.0 - std::cos(kTwoPi * hz * t));
    samples[i] = static_cast<float>(samples[i] * level);
  }
}

double peak(const Samples& samples) {
  double p = 0;
  for (float s : samples) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

void normalise(Samples& samples, double target) {
  double p = peak(samples);
  if (!(p > 0) || !(target > 0)) return;
  double gain = std::min(target, 1.0) / p;
  for (float& s : samples) s = std::clamp(static_cast<float>(s * gain), -1.0f, 1.0f);
}

double loudness(const Samples& samples, int rate) {
  if (samples.empty() || rate <= 0) return kSilence;
  std::size_t window = std::max<std::size_t>(static_cast<std::size_t>(rate / 10), 1);
  KWeighting weighting(rate);
  std::vector<double> squares(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double y = weighting.step(samples[i]);
    squares[i] = y * y;
  }
  // A running sum over the window, stepped one sample at a time; a sound shorter than the
  // window is summed whole and counted over the full window.
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < squares.size(); ++i) {
    sum += squares[i];
    if (i >= window) sum -= squares[i - window];
    loudest = std::max(loudest, sum);
  }
  double mean_square = loudest / static_cast<double>(window);
  if (!(mean_square > 1e-12)) return kSilence;
  return std::max(10.0 * std::log10(mean_square) - 0.691, kSilence);
}

void level(Samples& samples, int rate, double loudness_db, double ceiling) {
  double now = loudness(samples, rate);
  double p = peak(samples);
  if (now <= kSilence || !(p > 0)) return;
  double gain = std::pow(10.0, (loudness_db - now) / 20.0);
  gain = std::min(gain, std::clamp(ceiling, 0.0, 1.0) / p);
  for (float& s : samples) s = static_cast<float>(s * gain);
}

double dc_offset(const Samples& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += s;
  return sum / static_cast<double>(samples.size());
}

double note_frequency(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0); }

std::optional<int> parse_note(std::string_view token) {
  if (token.empty()) return std::nullopt;
  char first = token.front();
  if (first == '+' || first == '-' || (first >= '0' && first <= '9')) {
    if (first == '+') token.remove_prefix(1);
    int semis = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), semis);
    if (ec != std::errc() || end != token.data() + token.size() || token.empty()) return std::nullopt;
    if (semis < -60 || semis > 67) return std::nullopt;  // keep within MIDI 0..127
    return 60 + semis;
  }
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(first & ~0x20);
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semis = kOffsets[letter - 'A'];
  token.remove_prefix(1);
  if (!token.empty() && (token.front() == '#' || token.front() == 'b')) {
    semis += token.front() == '#' ? 1 : -1;
    token.remove_prefix(1);
  }
  if (token.size() != 1 || token.front() < '0' || token.front() > '9') return std::nullopt;
  int octave = token.front() - '0';
  int midi = 12 * (octave + 1) + semis;
  if (midi < 0 || midi > 127) return std::nullopt;
  return midi;
}

namespace {

std::vector<std::string> split_steps(const std::string& notes) {
  std::vector<std::string> steps;
  std::istringstream in(notes);
  std::string token;
  while (in >> token) steps.push_back(token);
  return steps;
}

double samples_per_step(const Tune& tune, int rate) {
  double bpm = tune.bpm > 0 ? tune.bpm : 120.0;
  int spb = std::max(tune.steps_per_beat, 1);
  return rate * 60.0 / (bpm * spb);
}

}  // namespace

int tune_steps(const Tune& tune) {
  std::size_t longest = 0;
  for (const TuneVoice& v : tune.voices) longest = std::max(longest, split_steps(v.notes).size());
  int spb = std::max(tune.steps_per_beat, 1);
  int steps = static_cast<int>(longest);
  return (steps + spb - 1) / spb * spb;
}

std::size_t tune_length(const Tune& tune, int rate) {
  if (rate <= 0) return 0;
  return static_cast<std::size_t>(std::llround(tune_steps(tune) * samples_per_step(tune, rate)));
}

namespace {

// Places every note of one pass of the tune. With `fold` the tails that ring past the end are
// folded back onto the start (a loop); without it the pass grows to hold them (a phrase).
Samples render_pass(const Tune& tune, int rate, bool fold) {
  std::size_t length = tune_length(tune, rate);
  Samples out(length, 0.0f);
  if (length == 0) return out;
  int steps = tune_steps(tune);
  double sps = samples_per_step(tune, rate);
  auto step_start = [sps](int step) { return static_cast<std::size_t>(std::llround(step * sps)); };

  for (const TuneVoice& voice : tune.voices) {
    std::vector<std::string> tokens = split_steps(voice.notes);
    if (tokens.empty()) continue;
    // The voice's steps over the whole pass, a shorter voice repeating from its start.
    std::vector<const std::string*> track(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) track[static_cast<std::size_t>(i)] = &tokens[static_cast<std::size_t>(i) % tokens.size()];

    for (int i = 0; i < steps; ++i) {
      const std::string& token = *track[static_cast<std::size_t>(i)];
      if (token == "-" || token == ".") continue;
      std::optional<int> note = parse_note(token);
      if (!note) {
        log::warn("synth: unknown note \"" + token + "\" in a tune, played as a rest");
        continue;
      }
      int end = i + 1;
      while (end < steps && *track[static_cast<std::size_t>(end)] == "-") ++end;
      std::size_t start = step_start(i);
      Tone tone;
      tone.wave = voice.wave;
      tone.freq = note_frequency(*note + voice.transpose);
      tone.seconds = static_cast<double>(step_start(end) - start) / rate;
      tone.volume = voice.volume;
      tone.duty = voice.duty;
      tone.env = voice.env;
      tone.lowpass = voice.lowpass;
      tone.seed = static_cast<std::uint32_t>(i + 1);
      Samples note_samples = render(tone, rate);
      if (fold) {
        // Fold anything past the end back onto the start, so the loop has no seam.
        for (std::size_t k = 0; k < note_samples.size(); ++k) out[(start + k) % length] += note_samples[k];
      } else {
        mix(out, note_samples, static_cast<double>(start) / rate, rate);
      }
    }
  }
  return out;
}

}  // namespace

Samples render_tune(const Tune& tune, int rate) {
  Samples out = render_pass(tune, rate, true);
  // The pass is one turn of a loop, so taking its mean off every sample removes the DC
  // without opening a seam.
  auto dc = static_cast<float>(dc_offset(out));
  for (float& s : out) s -= dc;
  normalise(out, kTunePeak);
  return out;
}

Samples render_phrase(const Tune& tune, int rate) {
  Samples out = render_pass(tune, rate, false);
  level(out, rate);
  return out;
}

Samples tap(int rate, double pitch) {
  Tone body{.wave = Wave::Triangle, .freq = 1100 * pitch, .freq_end = 700 * pitch, .seconds = 0.02,
            .volume = 0.8, .env = {0.002, 0.015, 0.4, 0.03}};
  Tone tick{.wave = Wave::Noise, .seconds = 0.004, .volume = 0.25, .env = {0.0005, 0.003, 0.2, 0.006},
            .lowpass = 4000, .seed = 7};
  Samples s = render(body, rate);
  mix(s, render(tick, rate), 0, rate);
  return finish_cue(std::move(s));
}

Samples click(int rate, double pitch) {
  // An even square: a thinner pulse, once its DC is taken off, spends its peak in spikes and
  // comes out quieter than the other cues for the same peak.
  Tone body{.wave = Wave::Square, .freq = 1800 * pitch, .freq_end = 1200 * pitch, .seconds = 0.008,
            .volume = 0.5, .duty = 0.5, .env = {0.001, 0.006, 0.3, 0.012}, .lowpass = 5000};
  return finish_cue(render(body, rate));
}

Samples coin(int rate, double pitch) {
  Tone low{.wave = Wave::Square, .freq = note_frequency(83) * pitch, .seconds = 0.06, .volume = 0.5,
           .duty = 0.25, .env = {0.002, 0.02, 0.8, 0.01}, .lowpass = 6000};
  Tone high = low;
  high.freq = note_frequency(88) * pitch;
  high.seconds = 0.12;
  high.env = {0.002, 0.08, 0.5, 0.18};
  Samples s = render(low, rate);
  mix(s, render(high, rate), 0.06, rate);
  return finish_cue(std::move(s));
}

Samples hit(int rate, double pitch) {
  Tone thud{.wave = Wave::Triangle, .freq = 260 * pitch, .freq_end = 90 * pitch, .seconds = 0.05,
            .volume = 0.9, .env = {0.001, 0.04, 0.5, 0.06}};
  Tone grit{.wave = Wave::Noise, .seconds = 0.03, .volume = 0.5, .env = {0.001, 0.02, 0.3, 0.04},
            .lowpass = 2500 * pitch, .seed = 11};
  Samples s = render(thud, rate);
  mix(s, render(grit, rate), 0, rate);
  return finish_cue(std::move(s));
}

Samples boom(int rate, double size) {
  size = std::clamp(size, 0.25, 4.0);
  Tone rumble{.wave = Wave::Noise, .seconds = 0.12 * size, .volume = 1.0,
              .env = {0.004, 0.1 * size, 0.5, 0.45 * size}, .lowpass = 700 / size, .seed = 23};
  Tone drop{.wave = Wave::Sine, .freq = 130 / std::sqrt(size), .freq_end = 38 / std::sqrt(size),
            .seconds = 0.1 * size, .volume = 0.7, .env = {0.003, 0.1 * size, 0.5, 0.35 * size}};
  Samples s = render(rumble, rate);
  // The one-pole filter leaves the noise quiet; bring it up before layering the drop.
  normalise(s, 1.0);
  mix(s, render(drop, rate), 0, rate, 0.8);
  return finish_cue(std::move(s));
}

Samples refusal(int rate, double pitch) {
  Tone buzz{.wave = Wave::Square, .freq = 196 * pitch, .freq_end = 185 * pitch, .seconds = 0.08,
            .volume = 0.6, .duty = 0.5, .env = {0.004, 0.03, 0.7, 0.03}, .lowpass = 1400};
  Samples s = render(buzz, rate);
  buzz.freq = 165 * pitch;
  buzz.freq_end = 156 * pitch;
  append(s, render(buzz, rate), rate, 0.03);
  return finish_cue(std::move(s));
}

Samples fanfare(int rate, double pitch) {
  static constexpr int kNotes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  Samples s;
  double at = 0;
  for (std::size_t i = 0; i < std::size(kNotes); ++i) {
    bool last = i + 1 == std::size(kNotes);
    Tone lead{.wave = Wave::Square, .freq = note_frequency(kNotes[i]) * pitch, .seconds = last ? 0.35 : 0.08,
              .volume = 0.45, .duty = 0.25, .env = {0.004, 0.05, 0.7, last ? 0.3 : 0.03}, .lowpass = 4500};
    Tone under{.wave = Wave::Triangle, .freq = note_frequency(kNotes[i] - 12) * pitch,
               .seconds = lead.seconds, .volume = 0.5, .env = lead.env};
    mix(s, render(lead, rate), at, rate);
    mix(s, render(under, rate), at, rate);
    at += 0.1;
  }
  return finish_cue(std::move(s));
}

}  // namespace vm::synth
