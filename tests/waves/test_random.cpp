// A stand-in for the game's random source so the wave tests link before the platform's own
// implementation lands. The definitions are weak: once the library carries the real ones,
// those take over and this file can go.
#include <algorithm>
#include <random>

#include "platform/random.h"

namespace vm {

__attribute__((weak)) long long Random::integer(long long lo, long long hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<long long>(lo, hi)(m_engine);
}

__attribute__((weak)) double Random::real(double lo, double hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(m_engine);
}

}  // namespace vm
