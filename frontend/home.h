// Home: the home screen's menu buttons, one kind whose face says what it does: 0 back to the
// home screen (on other screens), 1 leaderboards, 2 achievements, 3 the information toggle,
// 4 the story viewer, 5 help, 6 the social page's question, 7 the store page's question.
// Every acting release first clears the dragon hunt flag.
#pragma once

#include "frontend/tint_button.h"

namespace vm {

class Home final : public Kind<Home, TintButton> {
 public:
  static constexpr std::string_view kName = "Home";
  static constexpr Color kHighlight = {86, 91, 100, 255};  // the information toggle while on

  enum Face { kHome = 0, kLeaderboards, kAchievements, kInformation, kStory, kHelp, kSocial, kStore };

  int btn = 0;  // the information toggle: 1 while the table shows

  void on_create() override;

 protected:
  void act() override;
  Color resting_tint() const override;
};

}  // namespace vm
