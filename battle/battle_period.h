// Periods of the hero's side in frames (attack period, ally and tower periods, recharge),
// as the game state holds them, and the one-time start of a shooter's rhythm.
#pragma once

#include <algorithm>
#include <cmath>

namespace vm {

// A period as a timer count: whole frames, at least one (a timer armed for 0 would never
// fire and leave its shooter waiting for good).
inline int period_frames(double period) {
  return std::max(1, static_cast<int>(std::lround(period)));
}

// The first shot of a shooter's rhythm comes when its frame counter first reaches its
// period. The counter is compared with >=, not ==, so a period lowered in the middle of a
// battle (the shop over the pause panel) below a counter that has already passed it still
// starts the rhythm; the latch keeps it to one start, after which the shooter's own timer
// keeps the beat.
class RhythmStart final {
 public:
  // True once: on the first call at which `counter` has reached `period`.
  bool due(double counter, double period) {
    if (m_started || counter < period) return false;
    m_started = true;
    return true;
  }
  bool started() const { return m_started; }

 private:
  bool m_started = false;
};

}  // namespace vm
