// Numbers as the front end writes them into texts: a whole value without decimals, any
// other value rounded to two (30 / 26 shows as 1.15, 0.5 as 0.50).
#pragma once

#include <string>

namespace vm {

std::string display_number(double value);

}  // namespace vm
