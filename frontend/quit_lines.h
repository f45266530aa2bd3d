// The quit dialog's texts: one taunt for the monster of each chapter and one for the final
// boss ("#" breaks a line), and the question.
#pragma once

#include <string_view>

namespace vm {

// Chapter 1 to 35, or 36 for the final boss; other numbers answer chapter 1's.
std::string_view quit_line(int chapter);

inline constexpr std::string_view kQuitQuestion = "Do you want to quit the game?";
inline constexpr std::string_view kQuitQuestionIos = "Do you want to save the game?";

}  // namespace vm
