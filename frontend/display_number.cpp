#include "frontend/display_number.h"

#include <cmath>
#include <cstdio>

namespace vm {

std::string display_number(double value) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

}  // namespace vm
