// The battle's standard number form: a whole number without decimals, any other with two.
#pragma once

#include <string>

namespace vm {

std::string number_text(double value);

}  // namespace vm
