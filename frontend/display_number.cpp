#include "frontend/display_number.h"

#include <cmath>
#include <cstdio>

namespace vm {

std::string display_number(double value) {
  if (!std::isfinite(value)) return "0";
  // Room for the widest finite double written out whole (309 digits).
  char buf[400];
  if (value == std::floor(value))
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

}  // namespace vm
