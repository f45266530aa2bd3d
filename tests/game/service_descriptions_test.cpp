// Every achievement and leaderboard of the game has a name and a one-line description of its
// own in the game-services overlay, whatever identifiers the settings give them.
#include "game/service_descriptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/game_services.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

TEST(ServiceDescriptions, EveryAchievementAndLeaderboardIsNamedAndDescribed) {
  TempDir dir;
  Services services(dir.path(), nullptr, 1);
  describe_game_services(services);
  std::set<std::string> names;
  auto check = [&](const std::string& key) {
    SCOPED_TRACE(key);
    const std::string id = services.settings().text(key);
    const GameServices::Description* d = services.game_services().description(id);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->name.empty());
    EXPECT_FALSE(d->description.empty());
    EXPECT_EQ(d->description.find('#'), std::string::npos) << "one line";
    EXPECT_NE(d->name, id);
    EXPECT_TRUE(names.insert(d->name).second) << "a name of its own: " << d->name;
  };
  for (const std::string& key : achievement_setting_keys()) check(key);
  for (const std::string& key : leaderboard_setting_keys()) check(key);
  EXPECT_EQ(services.game_services().description(services.settings().text("ach_chapter1"))->name, "The Mill Meadows")
      << "a chapter's achievement is named after its land";
}

}  // namespace
}  // namespace vm
