// The standard number form.
#include "battle/number_text.h"

#include <cmath>
#include <cstdio>

namespace vm {

std::string number_text(double value) {
  char buf[64];
  if (!std::isfinite(value)) return "0";
  // 12 gives "12" and 12.5 gives "12.50"; whole values from 1e15 up take the two-decimal form too.
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

}  // namespace vm
