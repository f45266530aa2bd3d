// Random numbers from the game's one seeded engine.
#include "platform/random.h"

#include <cmath>
#include <utility>

namespace vm {

long long Random::integer(long long lo, long long hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<long long>(lo, hi)(m_engine);
}

double Random::real(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return std::isfinite(lo) ? lo : 0.0;
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) return lo;
  double u = std::generate_canonical<double, 53>(m_engine);
  double r = lo + (hi - lo) * u;
  // Rounding can land exactly on the open end; the range promises never to return it.
  if (r >= hi) r = std::nextafter(hi, lo);
  return r;
}

}  // namespace vm
