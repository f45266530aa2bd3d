// The final boss's name, as the last select page, the quit dialog and the home screen's
// information table show it.
#pragma once

#include <string_view>

namespace vm {

inline constexpr std::string_view kFinalBossName = "Devil King Vorgath";

}  // namespace vm
