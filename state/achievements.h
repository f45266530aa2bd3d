// Achievement posting: the 37 stage-clear milestones (stage 5, the tenth stage of each of the
// 35 chapters, the final stage) and the routines that post them to the game-services
// platform. The platform is reached through AchievementPlatform, which the game's services
// provide (services_achievement_platform.h); tests give a recording one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace vm {

// What posting needs: the network test, the signed-in test, the identifier settings and
// the post itself.
class AchievementPlatform {
 public:
  virtual ~AchievementPlatform() = default;
  virtual bool online() = 0;
  virtual bool signed_in() = 0;
  virtual std::string setting(std::string_view key) = 0;
  virtual void post_achievement(const std::string& id, double percent) = 0;
};

struct Milestone {
  int stage;
  std::string_view setting;  // the settings key of its identifier
};

// The 37 milestones in posting order: 5, 10, 20, ... 350, 351.
std::span<const Milestone> milestones();
// The settings key of a milestone stage's identifier ("ach_chapter3" for stage 30); empty for
// a stage that is no milestone.
std::string_view milestone_setting(int stage);

// The settings keys of the three leaderboards the home screen posts to.
inline constexpr std::string_view kLeaderboardLevel = "lb_level";
inline constexpr std::string_view kLeaderboardMonsters = "lb_monsters";
inline constexpr std::string_view kLeaderboardFinal = "lb_final";

// Posts `percent` for achievement `id` when the device is online, the player is signed in
// and stage `stage` is cleared, tested in that order; otherwise does nothing.
void achievement(const GameState& gs, AchievementPlatform& platform, int stage, const std::string& id,
                 double percent);
// achievement for a milestone stage with its own identifier and 100 percent, as the story
// pages post a chapter's milestone.
void post_milestone(const GameState& gs, AchievementPlatform& platform, int stage);
// Posts every milestone in order through achievement, each at 100 percent.
void add_achieve(const GameState& gs, AchievementPlatform& platform);

}  // namespace vm
