#include "shop/shop_voices.h"

#include <array>

#include "platform/random.h"

namespace vm::shop {
namespace {

std::string line(const char* stem, long long n) { return std::string(stem) + std::to_string(n); }

}  // namespace

std::string skin_voice(Wearer who, int skin, Random& random) {
  switch (who) {
    case Wearer::Hero:
      if (skin == 4) return line("kobbin4_voice_", random.integer(1, 3));
      if (skin == 8) return line("kobbin8_voice_", random.integer(1, 5));
      {
        // Ten picks over the nine common lines: the greeting is said twice as often.
        static constexpr std::array<int, 10> picks = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        return line("kobbin_voice_", picks[static_cast<std::size_t>(random.integer(0, 9))]);
      }
    case Wearer::Quessa:
      return line("quessa_voice_", random.integer(1, 3));
    case Wearer::Pelloc:
      return line("pelloc_voice_", random.integer(1, 7));
  }
  return {};
}

std::string hero_victory_voice(int skin, Random& random) {
  if (skin == 4) return line("kobbin4_victory_", random.integer(1, 3));
  if (skin == 8) return line("kobbin8_victory_", random.integer(1, 5));
  return line("kobbin_victory_", random.integer(1, 3));
}

std::string cap_voice(Wearer who, Random& random) {
  switch (who) {
    case Wearer::Hero:
      return line("kobbin_voice_", random.integer(1, 6));
    case Wearer::Quessa:
      return line("quessa_voice_", random.integer(1, 4));
    case Wearer::Pelloc:
      return line("pelloc_voice_", random.integer(1, 7));
  }
  return {};
}

}  // namespace vm::shop
