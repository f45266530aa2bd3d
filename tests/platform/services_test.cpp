/*
 * Builds Services over a temporary folder and checks that the folder's settings, the audio handed
 * in and the seed each reach the part that uses them.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include "tests/platform/temp_folder.h"

namespace vm {
namespace {

TEST(Services, ReadsTheSaveFoldersSettingsAndDefaultsToNullAudio) {
  test::TempFolder dir;
  dir.write("settings.ini", "[settings]\nonline = 1\nadverts = 0\nlb_level = my.level\n");
  Services services(dir.path(), nullptr, 9);
  ASSERT_NE(services.null_audio(), nullptr);
  EXPECT_TRUE(services.device().online());
  services.adverts().add_banner(0, 0);
  EXPECT_FALSE(services.adverts().banner_shown()) << "the advert switch in the file was not read";
  EXPECT_EQ(services.save_path("kobbin.ini"), dir.path() / "kobbin.ini");

  services.game_services().post_score(services.settings().text("lb_level"), 17);
  // A second instance on the same folder finds the 17 under my.level while the first is still
  // alive, so a posted score doesn't wait for destruction to be stored.
  Services again(dir.path(), nullptr, 9);
  EXPECT_EQ(again.game_services().score("my.level"), 17);
  EXPECT_TRUE(std::filesystem::exists(dir / "services.ini"));

  Random same(9);
  EXPECT_EQ(services.random().integer(0, 1 << 30), same.integer(0, 1 << 30));
}

TEST(Services, KeepsTheAudioItIsGiven) {
  test::TempFolder dir;
  auto audio = std::make_unique<NullAudio>();
  // The address is taken before the move, which leaves audio null.
  Audio* given = audio.get();
  Services services(dir.path(), std::move(audio), 1);
  EXPECT_EQ(&services.audio(), given);
}

}  // namespace
}  // namespace vm
