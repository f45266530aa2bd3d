// Tests of the achievement posts: only cleared milestones, only online and signed in.
#include "state/achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vm {
namespace {

// Both answers can be switched and the questions are counted, so a test can tell which was asked.
// Posts are kept in order, repeats included.
class RecordingPlatform final : public AchievementPlatform {
 public:
  bool online() override {
    ++online_asked;
    return is_online;
  }
  bool signed_in() override {
    ++signed_in_asked;
    return is_signed_in;
  }
  // The prefix makes a posted id differ from its settings key, which proves that the id was looked
  // up.
  std::string setting(std::string_view key) override { return "id-" + std::string(key); }
  void post_achievement(const std::string& id, double percent) override { posts.emplace_back(id, percent); }

  bool is_online = true;
  bool is_signed_in = true;
  int online_asked = 0;
  int signed_in_asked = 0;
  std::vector<std::pair<std::string, double>> posts;
};

// Stages 1 to last are marked, so cleared_through(351) includes the final stage.
GameState cleared_through(int last) {
  GameState gs;
  global1(gs);
  for (int n = 1; n <= last; ++n) gs.stg[static_cast<std::size_t>(n)] = 15;
  return gs;
}

using Posts = std::vector<std::pair<std::string, double>>;

TEST(Achievements, TheMilestonesAreStageFiveEachTenthStageAndTheFinalStage) {
  std::vector<int> stages;
  for (const Milestone& m : milestones()) stages.push_back(m.stage);
  // Stage 5, then 35 tens up to 350, then 351: 37 milestones in all, a number the call counts
  // below rely on.
  std::vector<int> expected{5};
  for (int c = 1; c <= 35; ++c) expected.push_back(10 * c);
  expected.push_back(351);
  EXPECT_EQ(stages, expected);
  EXPECT_EQ(milestone_setting(5), "ach_stage5");
  EXPECT_EQ(milestone_setting(10), "ach_chapter1");
  EXPECT_EQ(milestone_setting(350), "ach_chapter35");
  EXPECT_EQ(milestone_setting(351), "ach_final");
  EXPECT_EQ(milestone_setting(15), "");
}

TEST(Achievements, AddAchievePostsOnlyClearedMilestones) {
  RecordingPlatform platform;
  // Stage 19 lies between two milestones: 5 and 10 are behind it, 20 is not.
  add_achieve(cleared_through(19), platform);
  EXPECT_EQ(platform.posts, (Posts{{"id-ach_stage5", 100}, {"id-ach_chapter1", 100}}));
}

TEST(Achievements, TheFinalMilestoneWaitsForTheFinalStage) {
  RecordingPlatform platform;
  GameState gs = cleared_through(350);
  add_achieve(gs, platform);
  // Stage 5 and the 35 tens. Of the milestones only the final stage is still open.
  EXPECT_EQ(platform.posts.size(), 36u);
  for (const auto& [id, percent] : platform.posts) EXPECT_NE(id, "id-ach_final");
  platform.posts.clear();
  gs.stg[351] = 1;
  post_milestone(gs, platform, 351);
  EXPECT_EQ(platform.posts, (Posts{{"id-ach_final", 100}}));
}

TEST(Achievements, NothingIsPostedOfflineOrSignedOut) {
  struct Case {
    bool online, signed_in;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    RecordingPlatform platform;
    platform.is_online = c.online;
    platform.is_signed_in = c.signed_in;
    const GameState gs = cleared_through(351);
    add_achieve(gs, platform);
    achievement(gs, platform, 10, "x", 100);
    EXPECT_TRUE(platform.posts.empty());
    // 38 is the 37 milestones of add_achieve plus the one direct call. Offline the count stays 0,
    // because the sign-in question is not reached.
    EXPECT_EQ(platform.signed_in_asked, c.online ? 38 : 0) << "the network is tested first";
  }
}

TEST(Achievements, APostCarriesItsPercentEveryTime) {
  RecordingPlatform platform;
  const GameState gs = cleared_through(10);
  achievement(gs, platform, 10, "chapter-one", 100);
  achievement(gs, platform, 10, "chapter-one", 100);
  achievement(gs, platform, 5, "half", 50);
  // Stage 11 is in range but not cleared, while 0 and 352 fall just outside stages 1 to 351 and
  // must be dropped. The repeated post above is sent again, since earlier posts are not
  // remembered.
  achievement(gs, platform, 11, "not-cleared", 100);
  achievement(gs, platform, 0, "no-stage", 100);
  achievement(gs, platform, 352, "past-the-end", 100);
  EXPECT_EQ(platform.posts, (Posts{{"chapter-one", 100}, {"chapter-one", 100}, {"half", 50}}));
}

}  // namespace
}  // namespace vm
