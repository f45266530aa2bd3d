// The game's one source of random numbers, seeded; the seed is settable for replays and
// tests so a run can be repeated exactly.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>

namespace vm {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}
  void seed(std::uint64_t s) { m_engine.seed(s); }

  // A whole number in [lo, hi], both ends included (the ends may come in either order).
  long long integer(long long lo, long long hi);
  // A real number in [lo, hi).
  double real(double lo, double hi);
  // One element of the list; an empty list (a caller's mistake) gives T{} and draws nothing,
  // rather than reading past the list.
  template <class T>
  T choose(std::span<const T> items) {
    if (items.empty()) return T{};
    return items[static_cast<std::size_t>(integer(0, static_cast<long long>(items.size()) - 1))];
  }
  template <class T>
  T choose(std::initializer_list<T> items) {
    return choose(std::span<const T>(items.begin(), items.size()));
  }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace vm
