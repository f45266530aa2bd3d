// Made-up speech: phrase parsing, control curves per syllable, and the source-filter render.
#include "platform/voice_synth.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace vm::synth {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

struct Formants {
  double f1, f2, f3;
};

// Textbook averages of an adult speaker; the timbre's scale moves them.
std::optional<Formants> vowel_formants(char v) {
  switch (v) {
    case 'a': return Formants{730, 1090, 2440};
    case 'e': return Formants{530, 1840, 2480};
    case 'i': return Formants{290, 2250, 2950};
    case 'o': return Formants{570, 860, 2410};
    case 'u': return Formants{320, 870, 2240};
    default: return std::nullopt;
  }
}

bool is_onset(char c) {
  return c == 'h' || c == 'k' || c == 't' || c == 'p' || c == 's' || c == 'm' || c == 'n' || c == 'y' ||
         c == 'w';
}

struct Syllable {
  char onset = 0;
  Formants from{}, to{};
  bool accent = false, rise = false, fall = false, held = false, clipped = false, pause = false;
};

std::optional<std::vector<Syllable>> parse(std::string_view phrase) {
  std::vector<Syllable> out;
  std::size_t i = 0;
  while (i < phrase.size()) {
    if (phrase[i] == ' ') {
      ++i;
      continue;
    }
    Syllable s;
    if (is_onset(phrase[i])) s.onset = phrase[i++];
    auto first = i < phrase.size() ? vowel_formants(phrase[i]) : std::nullopt;
    if (!first) return std::nullopt;
    ++i;
    s.from = s.to = *first;
    if (i < phrase.size()) {
      if (auto second = vowel_formants(phrase[i])) {
        s.to = *second;
        ++i;
      }
    }
    for (; i < phrase.size() && phrase[i] != ' '; ++i) {
      switch (phrase[i]) {
        case '!': s.accent = true; break;
        case '^': s.rise = true; break;
        case '_': s.fall = true; break;
        case '~': s.held = true; break;
        case '\'': s.clipped = true; break;
        case ',': s.pause = true; break;
        default: return std::nullopt;
      }
    }
    out.push_back(s);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::size_t at(double seconds, int rate) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate)));
}

double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

Formants mixf(const Formants& a, const Formants& b, double k) {
  return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

// One-pole smoothing of a control curve, so glides between syllables take a few tens of ms.
void smooth(std::vector<double>& curve, double seconds, int rate) {
  if (curve.empty()) return;
  double a = 1.0 - std::exp(-1.0 / (seconds * rate));
  double y = curve.front();
  for (double& v : curve) {
    y += a * (v - y);
    v = y;
  }
}

// The per-sample controls of a whole phrase.
struct Controls {
  std::vector<double> pitch;     // semitones from the speaking pitch
  std::vector<double> voiced;    // level of the buzzing source
  std::vector<double> aspirate;  // level of noise fed through the vowel formants
  std::vector<double> f1, f2, f3;
  Samples frication;             // hisses and clicks, added after the formants
};

// A burst of band-passed noise for a consonant, mixed into the frication track.
void add_noise_burst(Samples& track, double start, double seconds, double centre, double width, double level,
                     std::uint32_t seed, int rate) {
  Tone noise{.wave = Wave::Noise, .seconds = seconds, .volume = 1.0, .env = {0.004, seconds * 0.4, 0.5, 0.0},
             .seed = seed};
  Samples burst = render(noise, rate);
  bandpass(burst, centre, width, rate);
  mix(track, burst, start, rate, level);
}

Controls plan(const std::vector<Syllable>& syllables, const VoiceTimbre& timbre, int rate) {
  double speed = std::clamp(timbre.speed, 0.25, 4.0);
  double scale = std::clamp(timbre.formant_scale, 0.5, 2.0);
  // Lay the syllables out in time first, to know the length.
  struct Span {
    double onset_start, vowel_start, vowel_end;
  };
  std::vector<Span> spans;
  double t = 0.02;
  for (const Syllable& s : syllables) {
    double onset = 0;
    switch (s.onset) {
      case 'h': onset = 0.06; break;
      case 'k': case 't': case 'p': onset = 0.045; break;
      case 's': onset = 0.08; break;
      case 'm': case 'n': onset = 0.06; break;
      case 'y': case 'w': onset = 0.04; break;
      default: break;
    }
    double vowel = 0.15 * (s.held ? 2.0 : 1.0) * (s.clipped ? 0.55 : 1.0) * (s.accent ? 1.15 : 1.0);
    Span span{t, t + onset / speed, t + (onset + vowel) / speed};
    spans.push_back(span);
    t = span.vowel_end + (s.pause ? 0.12 : 0.025) / speed;
  }
  double total = t + 0.08;
  std::size_t n = at(total, rate) + 1;

  Controls c;
  c.pitch.assign(n, 0.0);
  c.voiced.assign(n, 0.0);
  c.aspirate.assign(n, 0.0);
  Formants rest = *vowel_formants('e');
  c.f1.assign(n, rest.f1);
  c.f2.assign(n, rest.f2);
  c.f3.assign(n, rest.f3);
  c.frication.assign(n, 0.0f);

  auto set_formants = [&c](std::size_t i, const Formants& f) {
    c.f1[i] = f.f1;
    c.f2[i] = f.f2;
    c.f3[i] = f.f3;
  };
  double last_pitch = 0;
  Formants last_f = syllables.front().from;
  for (std::size_t k = 0; k < syllables.size(); ++k) {
    const Syllable& s = syllables[k];
    const Span& span = spans[k];
    // The phrase drifts down a little as it goes, as speech does.
    double decline = -2.0 * static_cast<double>(k) / std::max<std::size_t>(syllables.size(), 1);
    double lift = s.accent ? 3.0 : 0.0;
    double p_from = decline + lift + (s.rise ? -1.0 : 0.0) + (s.fall ? 2.0 : 0.0);
    double p_to = decline + lift + (s.rise ? 4.0 : 0.0) + (s.fall ? -5.0 : 0.0);
    double gain = s.accent ? 1.35 : 1.0;
    std::uint32_t seed = static_cast<std::uint32_t>(101 + 17 * k);

    // Onset.
    Formants onset_f = s.from;
    double hum = 0;
    switch (s.onset) {
      case 'm': onset_f = {260, 1100, 2200}; hum = 0.35; break;
      case 'n': onset_f = {260, 1500, 2500}; hum = 0.35; break;
      case 'y': onset_f = *vowel_formants('i'); hum = 0.6; break;
      case 'w': onset_f = *vowel_formants('u'); hum = 0.6; break;
      default: break;
    }
    double onset_len = span.vowel_start - span.onset_start;
    for (std::size_t i = at(span.onset_start, rate); i < at(span.vowel_start, rate) && i < n; ++i) {
      double x = onset_len > 0 ? (static_cast<double>(i) / rate - span.onset_start) / onset_len : 1;
      set_formants(i, mixf(onset_f, s.from, s.onset == 'y' || s.onset == 'w' ? smoothstep(x) : 0.0));
      c.pitch[i] = p_from;
      c.voiced[i] = hum * gain * (s.onset == 'm' || s.onset == 'n' ? std::min(1.0, x * 4) : x);
      if (s.onset == 'h') c.aspirate[i] = 0.7 * gain * std::sin(3.14159 * std::min(1.0, x * 0.9 + 0.1));
    }
    switch (s.onset) {
      case 'k': add_noise_burst(c.frication, span.onset_start + 0.015, 0.03, 2100 * scale, 1400, 0.3 * gain, seed, rate); break;
      case 't': add_noise_burst(c.frication, span.onset_start + 0.015, 0.028, 3300 * scale, 1800, 0.28 * gain, seed, rate); break;
      case 'p': add_noise_burst(c.frication, span.onset_start + 0.015, 0.025, 900 * scale, 900, 0.35 * gain, seed, rate); break;
      case 's': add_noise_burst(c.frication, span.onset_start, onset_len, 4200 * scale, 2200, 0.25 * gain, seed, rate); break;
      default: break;
    }

    // Vowel.
    double len = span.vowel_end - span.vowel_start;
    for (std::size_t i = at(span.vowel_start, rate); i < at(span.vowel_end, rate) && i < n; ++i) {
      double x = (static_cast<double>(i) / rate - span.vowel_start) / len;
      set_formants(i, mixf(s.from, s.to, smoothstep(x)));
      c.pitch[i] = p_from + (p_to - p_from) * x;
      double rise_in = std::min(1.0, (static_cast<double>(i) / rate - span.vowel_start) / 0.015);
      double fade_out = x < 0.7 ? 1.0 : 1.0 - (x - 0.7) / 0.3;
      c.voiced[i] = gain * rise_in * fade_out;
      c.aspirate[i] = timbre.breath * 0.6 * c.voiced[i];
    }
    // Between syllables the voice rests on the last vowel and pitch.
    last_pitch = p_to;
    last_f = s.to;
    std::size_t gap_end = k + 1 < spans.size() ? at(spans[k + 1].onset_start, rate) : n;
    for (std::size_t i = at(span.vowel_end, rate); i < gap_end && i < n; ++i) {
      c.pitch[i] = last_pitch;
      set_formants(i, last_f);
    }
  }
  smooth(c.pitch, 0.02, rate);
  smooth(c.f1, 0.012, rate);
  smooth(c.f2, 0.012, rate);
  smooth(c.f3, 0.012, rate);
  smooth(c.voiced, 0.006, rate);
  for (std::size_t i = 0; i < n; ++i) {
    c.f1[i] *= scale;
    c.f2[i] *= scale;
    c.f3[i] *= scale;
  }
  return c;
}

// A band-pass of constant peak gain whose centre follows the gliding formant sample by
// sample. The three formants run side by side (a parallel formant synthesiser), so each one's
// strength is set directly and the vowels stay clear without turning shrill.
class Formant {
 public:
  double step(double x, double freq, double bandwidth, int rate) {
    double w0 = kTwoPi * std::min(freq, 0.45 * rate) / rate;
    double alpha = std::sin(w0) * bandwidth / (2 * std::max(freq, 1.0));
    double a0 = 1 + alpha;
    double y = (alpha * (x - m_x2) + 2 * std::cos(w0) * m_y1 - (1 - alpha) * m_y2) / a0;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

 private:
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

}  // namespace

bool valid_phrase(std::string_view phrase) { return parse(phrase).has_value(); }

Samples speak(std::string_view phrase, const VoiceTimbre& timbre, int rate, double pitch_shift) {
  auto syllables = parse(phrase);
  if (!syllables || rate <= 0) {
    log::warn("voice: cannot speak \"" + std::string(phrase) + "\"");
    return {};
  }
  Controls c = plan(*syllables, timbre, rate);
  std::size_t n = c.pitch.size();
  Tone noise_tone{.wave = Wave::Noise, .seconds = static_cast<double>(n) / rate, .volume = 1.0,
                  .env = {0, 0, 1, 0}, .seed = 77};
  Samples noise = render(noise_tone, rate);
  noise.resize(n, 0.0f);

  double base = std::max(timbre.pitch, 40.0) * std::pow(2.0, pitch_shift / 12.0);
  double buzz = std::clamp(timbre.buzz, 0.0, 1.0);
  Formant r1, r2, r3;
  Samples out(n, 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double f0 = base * std::pow(2.0, c.pitch[i] / 12.0) * (1.0 + timbre.vibrato * std::sin(kTwoPi * timbre.vibrato_hz * t));
    double dt = std::clamp(f0 / rate, 0.0, 0.5);
    double saw = 2.0 * phase - 1.0;
    // The band-limiting correction of the saw's jump (as the oscillators in synth.cpp do).
    if (phase < dt) {
      double x = phase / dt;
      saw -= x + x - x * x - 1.0;
    } else if (phase > 1.0 - dt) {
      double x = (phase - 1.0) / dt;
      saw -= x * x + x + x + 1.0;
    }
    double tri = 4.0 * std::fabs(phase - 0.5) - 1.0;
    double source = (buzz * saw + (1 - buzz) * tri) * c.voiced[i];
    double excitation = source + noise[i] * (c.aspirate[i] + timbre.breath * 0.15 * c.voiced[i]);
    // The source falls off with frequency; the upper formants get some of it back, the more
    // the higher they sit above the first, so a bright vowel (i, e) stays bright.
    double g2 = 0.6 * std::sqrt(c.f2[i] / c.f1[i]), g3 = 0.25 * std::sqrt(c.f3[i] / c.f1[i]);
    double y = r1.step(excitation, c.f1[i], 90, rate) + g2 * r2.step(excitation, c.f2[i], 120, rate) +
               g3 * r3.step(excitation, c.f3[i], 180, rate);
    out[i] = static_cast<float>(y + c.frication[i]);
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
  if (timbre.lowpass > 0) lowpass(out, timbre.lowpass, rate);
  level(out, rate);
  return out;
}

}  // namespace vm::synth
