/*
 * Checks how Device answers from a Settings object that the tests keep changing after the device
 * is built, so each call has to see the current values. Pages are opened by setting key, and
 * last_url() tells which address was accepted, or is empty after a refusal.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace vm {
namespace {

TEST(Device, OnlineFollowsTheSetting) {
  Settings settings;
  Device device(settings);
  EXPECT_FALSE(device.online()) << "offline by default";
  settings.set("online", "1");
  EXPECT_TRUE(device.online());
}

TEST(Device, OpensOnlyTheTwoPageSettings) {
  Settings settings;
  Device device(settings);
  device.set_browser_enabled(false);
  EXPECT_TRUE(device.open_url_setting("social_url"));
  EXPECT_EQ(device.last_url(), "https://vellmarch.example/social");
  EXPECT_TRUE(device.open_url_setting("store_url"));
  EXPECT_EQ(device.last_url(), "https://vellmarch.example/store");

  // Gives a key that is not a page a well-formed address, so its refusal must come from the key
  // and not from the value.
  settings.set("help_contact", "https://looks.like/an/address");
  for (const char* key : {"help_contact", "interstitial_unit", "games_app_id", "", "social_url ", "SOCIAL_URL",
                          "social_url\n", "no_such_key", "https://vellmarch.example/social"}) {
    EXPECT_FALSE(device.open_url_setting(key)) << key;
    // The store address was the last one accepted, so an empty result shows that a refusal clears
    // it.
    EXPECT_EQ(device.last_url(), "") << key;
  }
}

TEST(Device, RefusesAnEmptyOrUnsafeAddress) {
  Settings settings;
  Device device(settings);
  device.set_browser_enabled(false);
  // The key is an accepted one here, so each refusal rests on the value alone.
  for (const char* bad : {"", "file:///etc/passwd", "https://a.example/$(reboot)`x`", "https://a b", "-h"}) {
    settings.set("store_url", bad);
    EXPECT_FALSE(device.open_url_setting("store_url")) << bad;
    EXPECT_EQ(device.last_url(), "") << bad;
  }
}

TEST(Device, EndRequestIsRemembered) {
  Settings settings;
  Device device(settings);
  EXPECT_FALSE(device.end_requested());
  device.end_application();
  EXPECT_TRUE(device.end_requested());
}

}  // namespace
}  // namespace vm
