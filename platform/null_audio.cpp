// The null audio backend: plays nothing, keeps a timeline of what would be heard.
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sound_book.h"

namespace vm {
namespace {

constexpr int kFramesPerSecond = 30;
// Half a second, for names the book lacks or has no synth for.
constexpr int kUnknownLengthFrames = 15;
// Lengths are measured by rendering the entry once at a low rate: only the sample count
// matters, and 6000 Hz is a whole 200 samples a frame.
constexpr int kMeasureRate = 6000;

}  // namespace

NullAudio::NullAudio(const SoundBook* book) : m_book(book ? *book : SoundBook::game()) {}

// Rendering is costly, so the result is kept by name. The fallback length is kept too: a name
// first asked for while unknown stays at 15 frames.
int NullAudio::length_frames(std::string_view name) {
  if (auto it = m_lengths.find(name); it != m_lengths.end()) return it->second;
  int frames = kUnknownLengthFrames;
  if (const SoundDef* def = m_book.find(name); def && def->synth) {
    std::vector<float> samples;
    def->synth(samples, kMeasureRate);
    double per_frame = static_cast<double>(kMeasureRate) / kFramesPerSecond;
    // Rounded up, so a started frame counts whole: 500 samples / 200 = 2.5 gives 3. An empty
    // rendering still gets 1, because tick() would never end a voice that starts at 0.
    frames = std::max(1, static_cast<int>(std::ceil(static_cast<double>(samples.size()) / per_frame)));
  }
  m_lengths.emplace(std::string(name), frames);
  return frames;
}

void NullAudio::play(std::string_view name, bool loop) {
  m_events.push_back({loop ? "loop" : "play", std::string(name)});
  // A loop gets -1, which tick() never counts down, so it lasts until stopped.
  m_voices.emplace(std::string(name), Voice{loop ? -1 : length_frames(name), false});
}

void NullAudio::stop(std::string_view name) {
  // Logged even when nothing of that name is playing.
  m_events.push_back({"stop", std::string(name)});
  auto [first, last] = m_voices.equal_range(name);
  m_voices.erase(first, last);
}

void NullAudio::stop_all() {
  m_events.push_back({"stop_all", ""});
  m_voices.clear();
}

void NullAudio::pause(std::string_view name) {
  m_events.push_back({"pause", std::string(name)});
  auto [first, last] = m_voices.equal_range(name);
  for (auto it = first; it != last; ++it) it->second.paused = true;
}

void NullAudio::resume(std::string_view name) {
  m_events.push_back({"resume", std::string(name)});
  auto [first, last] = m_voices.equal_range(name);
  for (auto it = first; it != last; ++it) it->second.paused = false;
}

void NullAudio::pause_all() {
  m_events.push_back({"pause_all", ""});
  // Touches only the voices present now; a sound played afterwards starts unpaused.
  for (auto& [name, voice] : m_voices) voice.paused = true;
}

void NullAudio::resume_all() {
  m_events.push_back({"resume_all", ""});
  for (auto& [name, voice] : m_voices) voice.paused = false;
}

// A paused voice still counts as playing.
bool NullAudio::is_playing(std::string_view name) const { return m_voices.find(name) != m_voices.end(); }

bool NullAudio::is_paused(std::string_view name) const {
  auto [first, last] = m_voices.equal_range(name);
  // The check for an empty range is needed because all_of is true on nothing. A single unpaused
  // voice of the name makes the answer false.
  return first != last && std::all_of(first, last, [](const auto& v) { return v.second.paused; });
}

void NullAudio::set_master_volume(double volume) {
  // std::clamp would let NaN through, hence the comparison first.
  m_volume = volume >= 0 ? std::min(volume, 1.0) : 0.0;  // NaN lands on 0 too
}

void NullAudio::tick() {
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    Voice& v = it->second;
    // The decrement stands last, so loops and paused voices keep their count.
    if (v.frames_left > 0 && !v.paused && --v.frames_left == 0) {
      it = m_voices.erase(it);
    } else {
      ++it;
    }
  }
}

int NullAudio::plays(std::string_view name) const {
  // Counts starts in the event log, not live voices, so sounds that ended or were stopped are
  // included.
  return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [name](const Event& e) {
    return (e.what == "play" || e.what == "loop") && e.name == name;
  }));
}

}  // namespace vm
