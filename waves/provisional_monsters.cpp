// The stand-in monster kinds, one entity kind per monster kind number.
#include "waves/provisional_monsters.h"

#if !__has_include("battle/monster_factory.h")

#include <array>
#include <utility>

#include "platform/draw.h"
#include "state/game_access.h"
#include "state/monster_table.h"

namespace vm::waves::provisional {
namespace {

// Builds the kind's name at compile time. The characters live in static storage, so a string_view
// onto them stays valid for the whole run.
template <int N>
struct KindName {
  static constexpr int kDigits = N >= 1000 ? 4 : N >= 100 ? 3 : N >= 10 ? 2 : 1;
  static constexpr std::array<char, 3 + kDigits> kChars = [] {
    std::array<char, 3 + kDigits> a{'M', 'o', 'n'};
    int v = N;
    // Digits are filled from the right because v % 10 yields the last one first: 1003 writes 3, 0,
    // 0, 1 behind the prefix.
    for (int i = kDigits - 1; i >= 0; --i) {
      a[static_cast<std::size_t>(3 + i)] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    return a;
  }();
};

// Each number gets a type of its own, so an existence test can tell one kind from another.
template <int N>
class StandIn final : public Kind<StandIn<N>, StandInMonster> {
 public:
  // The length is passed explicitly because the array has no terminating zero.
  static constexpr std::string_view kName{KindName<N>::kChars.data(), KindName<N>::kChars.size()};
  void on_create() override {
    this->ary = N;
    MonsterNumbers n = monster0(N, game_state(this->world()), random(this->world()));
    this->monhp = n.monhp;
    this->monhpmax = n.monhpmax;
  }
};

using Maker = Entity* (*)(World&, double, double);

template <int N>
Entity* make(World& w, double x, double y) {
  return w.create<StandIn<N>>(x, y);
}

template <int... I>
constexpr std::array<Maker, sizeof...(I)> campaign_makers(std::integer_sequence<int, I...>) {
  // The sequence starts at 0 and kinds at 1, so index 0 holds the maker of kind 1.
  return {&make<I + 1>...};
}

template <int... I>
constexpr std::array<Maker, sizeof...(I)> dragon_makers(std::integer_sequence<int, I...>) {
  return {&make<kFirstDragon + I>...};
}

}  // namespace

void StandInMonster::on_draw(Draw& draw) {
  const bool dragon = is_dragon(ary);
  const double size = dragon ? 150 : 60;
  draw.ellipse(x, y + size * 0.45, size * 0.4, size * 0.12, kBlack, 0.35);
  draw.glyph(dragon ? "🐉" : "👾", x, y, size);
  // The test also keeps the ratio from dividing by zero.
  if (monhpmax > 0)
    draw.health_bar({x - size / 2, y - size * 0.7, x + size / 2, y - size * 0.7 + 8}, monhp / monhpmax,
                    {255, 0, 0, 255}, {0, 128, 0, 255});
}

Entity* create_stand_in(World& world, int kind, double x, double y) {
  static constexpr auto kCampaign = campaign_makers(std::make_integer_sequence<int, kCampaignKinds>{});
  static constexpr auto kDragons =
      dragon_makers(std::make_integer_sequence<int, kLastDragon - kFirstDragon + 1>{});
  // The range is checked before the subtraction is used as an index: kind 53 reads entry 52, and
  // kind 1001 reads entry 0 of the dragon table. Numbers between the two ranges fall through to
  // nullptr.
  if (kind >= 1 && kind <= kCampaignKinds) return kCampaign[static_cast<std::size_t>(kind - 1)](world, x, y);
  if (kind >= kFirstDragon && kind <= kLastDragon)
    return kDragons[static_cast<std::size_t>(kind - kFirstDragon)](world, x, y);
  return nullptr;
}

}  // namespace vm::waves::provisional

#endif
