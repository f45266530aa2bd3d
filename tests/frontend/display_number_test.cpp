// How the front end writes numbers into its texts.
#include "frontend/display_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm {
namespace {

TEST(DisplayNumber, WholeValuesHaveNoDecimalsOthersTwo) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1500, "1500"},
      {-3, "-3"},
      {30.0 / 26, "1.15"},
      {0.5, "0.50"},
      {1500.7, "1500.70"},
      {3.9, "3.90"},
      {0.004, "0.00"},
      // A lifetime total far beyond play is still a whole number.
      {1e15, "1000000000000000"},
      {123456789012345678.0, "123456789012345680"},
      {NAN, "0"},
      {INFINITY, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(display_number(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vm
