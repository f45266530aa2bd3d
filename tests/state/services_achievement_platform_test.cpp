// The achievement posts through the game's own services: identifiers from the settings,
// the network switch of the device and the local game-services record.
#include "state/services_achievement_platform.h"

#include <gtest/gtest.h>

#include "state_test_support.h"

namespace vm {
namespace {

TEST(ServicesAchievementPlatform, PostsClearedMilestonesUnderTheirSettingIdentifiers) {
  test::TempFolder dir;
  Services services(dir.path(), nullptr, 1);
  services.settings().set("online", "1");
  services.game_services().sign_in();
  ServicesAchievementPlatform platform(services);
  GameState gs;
  global1(gs);
  for (int n = 1; n <= 12; ++n) gs.stg[static_cast<std::size_t>(n)] = 15;
  add_achieve(gs, platform);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_stage5")), 100);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_chapter1")), 100);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_chapter2")), 0);
}

TEST(ServicesAchievementPlatform, OfflineNothingIsPosted) {
  test::TempFolder dir;
  Services services(dir.path(), nullptr, 1);
  services.settings().set("online", "0");
  services.game_services().sign_in();
  ServicesAchievementPlatform platform(services);
  GameState gs;
  global1(gs);
  gs.stg[5] = 15;
  add_achieve(gs, platform);
  EXPECT_EQ(services.game_services().achievement(services.settings().text("ach_stage5")), 0);
}

}  // namespace
}  // namespace vm
