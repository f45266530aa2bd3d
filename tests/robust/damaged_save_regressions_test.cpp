// What the fuzzers found, kept as tests: each case is a save value that once broke the game
// after a load (the inputs themselves are in fuzz/regressions/). Under UBSan these aborted.
#include <gtest/gtest.h>

#include <string>

#include "battle/floating_number.h"
#include "state/save_files.h"
#include "tests/state/state_test_support.h"
#include "tests/support/game_fixture.h"

namespace vm {
namespace {

// A battle figure over a hit whose damage a save's edited stats put past a long long (or
// to an infinity): its text shows the limit; the cast that made it overflowed before.
struct FigureCase {
  const char* name;
  const char* field;
  double value;
  bool quessa;  // Quessa's figure, else the hero's
  long long shown;  // -1: the loader repairs the value, so the figure shows an ordinary hit
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class HugeFigures : public GameFixture, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(HugeFigures, ShowAtTheLimit) {
  const FigureCase& c = GetParam();
  gs() = test::midgame_state();
  const FieldDef* f = find_field(c.field);
  ASSERT_NE(f, nullptr);
  // Through the save files, as the fuzzer's input came in.
  gs().*f->member = c.value;
  ASSERT_TRUE(test::save_all(gs(), save_files(world)));
  global1(gs());
  load0(gs(), save_files(world));
  if (c.shown != -1)
    ASSERT_EQ(gs().*f->member, c.value) << "the loader keeps the value; the figure must cope with it";
  else
    ASSERT_EQ(gs().*f->member, 0.25) << "an elixir's effect is repaired to what play can reach";

  FloatingNumber* figure = c.quessa ? static_cast<FloatingNumber*>(world.create<AtkQuessa>(300, 500))
                                    : static_cast<FloatingNumber*>(world.create<Atk>(300, 500));
  step();  // draws it
  if (c.shown == -1) {
    EXPECT_GT(figure->shown(), 0);
    EXPECT_LT(figure->shown(), 1'000'000'000);
  } else {
    EXPECT_EQ(figure->shown(), c.shown);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Found, HugeFigures,
    ::testing::Values(
        FigureCase{"HeroAttackPastTheRange", "kb_atk_tt", 1e19, false, 9'000'000'000'000'000'000},
        FigureCase{"HeroAttackToInfinity", "kb_atk_tt", 1e308, false, 9'000'000'000'000'000'000},
        FigureCase{"ElixirBonusPastTheRange", "item_pos0", 1e19, false, -1},
        FigureCase{"QuessaAttackToMinusInfinity", "quessa_atk", -1e308, true, -9'000'000'000'000'000'000},
        FigureCase{"QuessaElixirToInfinity", "item_pos2", 1e308, true, -1}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vm
