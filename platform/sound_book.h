// The sound book: every sound and tune the game names, synthesised in code. An entry gives
// its name, whether it is music (music obeys the music switch, effects the sound switch),
// and a synthesiser that fills mono samples at the given rate. The audio backend renders an
// entry at its first use and keeps the samples.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vm {

struct SoundDef {
  std::string name;
  bool music = false;
  // Fills `out` with mono samples in [-1, 1] at `rate` samples a second.
  std::function<void(std::vector<float>& out, int rate)> synth;
};

class SoundBook {
 public:
  static SoundBook& game();

  const SoundDef& add(SoundDef def);
  const SoundDef* find(std::string_view name) const;
  std::vector<const SoundDef*> all() const;
  std::size_t size() const { return m_defs.size(); }

 private:
  std::vector<std::unique_ptr<SoundDef>> m_defs;
  std::unordered_map<std::string, SoundDef*> m_by_name;
};

}  // namespace vm
