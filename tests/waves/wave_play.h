// Helpers of the wave tests: load a chapter from the embedded data and run a whole stage
// through its schedule, frame by frame, as the controller would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waves/wave_schedule.h"

namespace vm::waves::testing {

inline ChapterData chapter(int c) {
  ReadResult r = load_chapter(c);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.chapter : ChapterData{};
}

inline StageSchedule stage(int s) { return StageSchedule(chapter(chapter_of_stage(s)), s); }

struct Timed {
  int step = 0;
  Spawn spawn;
  std::string column;  // the name of the column it came from
};

// Every spawn of a whole play, frames 1 to 30 past the window.
inline std::vector<Timed> play(const ChapterData& data, int stage, std::uint64_t seed = 1) {
  StageSchedule s(data, stage);
  Random random(seed);
  std::vector<Timed> out;
  for (int step = 1; step <= s.window() + 30; ++step)
    for (const Spawn& sp : s.frame(step, random).spawns)
      out.push_back({step, sp, data.columns[static_cast<std::size_t>(sp.column)].name});
  return out;
}

inline std::vector<Timed> play(int stage, std::uint64_t seed = 1) {
  return play(chapter(chapter_of_stage(stage)), stage, seed);
}

inline std::vector<int> frames_of_kind(const std::vector<Timed>& p, int kind) {
  std::vector<int> out;
  for (const Timed& t : p)
    if (t.spawn.kind == kind) out.push_back(t.step);
  return out;
}

inline std::vector<int> frames_of_column(const std::vector<Timed>& p, const std::string& column) {
  std::vector<int> out;
  for (const Timed& t : p)
    if (t.column == column) out.push_back(t.step);
  return out;
}

// first, first + period, ... up to last.
inline std::vector<int> every(int first, int period, int last) {
  std::vector<int> out;
  for (int f = first; f <= last; f += period) out.push_back(f);
  return out;
}

}  // namespace vm::waves::testing
