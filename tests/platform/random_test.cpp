/*
 * Checks the random source by drawing many values from fixed seeds, so each run sees the same
 * sequence. Integers are checked for a closed range and reals for a half-open one, both accepting
 * their ends in either order. Other tests compare two generators with equal seeds, which stay in
 * step only while they use up the same number of draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace vm {
namespace {

TEST(Random, IntegersCoverTheClosedRangeWhicheverWayItIsGiven) {
  struct Case {
    long long lo, hi, min, max;
  } cases[] = {{1, 6, 1, 6}, {6, 1, 1, 6}, {-3, 3, -3, 3}, {5, 5, 5, 5}, {0, 1, 0, 1}, {-1, -4, -4, -1}};
  Random random(7);
  for (const Case& c : cases) {
    std::set<long long> seen;
    // With at most seven values in a range, 2000 draws practically cannot miss one, so the size of
    // the set shows that both ends are reachable.
    for (int i = 0; i < 2000; ++i) {
      long long v = random.integer(c.lo, c.hi);
      ASSERT_GE(v, c.min) << c.lo << ".." << c.hi;
      ASSERT_LE(v, c.max) << c.lo << ".." << c.hi;
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<long long>(seen.size()), c.max - c.min + 1) << "not every value came up in " << c.lo << ".." << c.hi;
  }
  // This range holds 2^64 values, one more than a 64-bit count can express.
  long long wide = random.integer(LLONG_MAX, LLONG_MIN);  // the whole range, reversed
  EXPECT_GE(wide, LLONG_MIN);
}

TEST(Random, ReversedEndsGiveTheSameDraws) {
  Random a(99), b(99);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.integer(1, 100), b.integer(100, 1));
}

TEST(Random, RealsStayInTheHalfOpenRange) {
  Random random(3);
  double lowest = 10, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    double v = random.real(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 2.01);
  EXPECT_GT(highest, 4.99);
  for (int i = 0; i < 100; ++i) {
    double v = random.real(5, 2);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
  }
  // Equal ends leave an empty half-open range, and the shared end is returned.
  EXPECT_EQ(random.real(4, 4), 4);
}

TEST(Random, SameSeedSameRun) {
  auto run = [](Random& r) {
    std::vector<double> v;
    for (int i = 0; i < 50; ++i) {
      v.push_back(static_cast<double>(r.integer(0, 1000)));
      v.push_back(r.real(0, 1));
      v.push_back(r.choose({10, 20, 30}));
    }
    return v;
  };
  Random a(12345), b(12345), c(54321);
  std::vector<double> first = run(a);
  EXPECT_EQ(first, run(b));
  EXPECT_NE(first, run(c));
  // Seeding again rewinds a generator that has already moved on, as if newly built.
  a.seed(12345);
  EXPECT_EQ(first, run(a));
}

TEST(Random, ChooseReachesEveryItem) {
  Random random(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.choose({4, 8, 15}));
  EXPECT_EQ(seen, (std::set<int>{4, 8, 15}));
}

TEST(Random, ChoosingFromAnEmptyListGivesTheEmptyValueAndDrawsNothing) {
  // The twin never makes the empty choice. If that choice used a draw, the next integers would
  // differ.
  Random random(5), twin(5);
  std::vector<std::string> none;
  EXPECT_EQ(random.choose(std::span<const std::string>(none)), "");
  EXPECT_EQ(random.integer(0, 1 << 30), twin.integer(0, 1 << 30)) << "the empty choice used a draw";
}

}  // namespace
}  // namespace vm
