/*
 * Exercises a store of text values by key: built-in defaults, an ini file laid over them by load,
 * single values changed by set, and reading as text or as a flag. A file entry counts only if it
 * sits under [settings], names a known key and has a value that suits that key; otherwise the
 * default shows through. The validators is_web_address and is_identifier are also tried directly.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/platform/temp_folder.h"

namespace vm {
namespace {

TEST(Settings, BuiltInDefaults) {
  Settings s;
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"interstitial_unit", "house-interstitial"},
               {"banner_unit", "house-banner"},
               {"rewarded_game_id", "house-rewarded"},
               {"rewarded_game_id_ios", "house-rewarded-ios"},
               {"games_app_id", "vellmarch-local"},
               {"ach_stage5", "vellmarch.ach.stage5"},
               {"ach_chapter1", "vellmarch.ach.chapter1"},
               {"ach_chapter35", "vellmarch.ach.chapter35"},
               {"ach_final", "vellmarch.ach.final"},
               {"lb_level", "vellmarch.lb.level"},
               {"lb_monsters", "vellmarch.lb.monsters"},
               {"lb_final", "vellmarch.lb.final"},
               {"social_url", "https://vellmarch.example/social"},
               {"store_url", "https://vellmarch.example/store"},
               {"help_contact", "Contact: support@vellmarch.example"},
               {"adverts", "1"},
               {"online", "0"}};
  for (const Case& c : cases) EXPECT_EQ(s.text(c.key), c.value) << c.key;
  EXPECT_TRUE(s.flag("adverts"));
  EXPECT_FALSE(s.flag("online"));
  EXPECT_EQ(s.text("no_such_key"), "");
  EXPECT_FALSE(s.flag("no_such_key"));
  // Every achievement and leaderboard key has its own identifier.
  std::set<std::string> ids;
  for (const std::string& key : achievement_setting_keys()) ids.insert(s.text(key));
  for (const std::string& key : leaderboard_setting_keys()) ids.insert(s.text(key));
  EXPECT_EQ(ids.size(), 37u + 3u);
  // A key without a default reads as empty text, and a single one would still count as a distinct
  // identifier above, so emptiness is checked separately.
  EXPECT_EQ(ids.count(""), 0u);
}

TEST(Settings, FileEntriesOverrideTheDefaults) {
  test::TempFolder dir;
  // A value keeps everything after the first equals sign, so id=1&x=2 stays inside the address.
  // help_contact may hold spaces and non-ASCII text, which is_identifier refuses.
  auto file = dir.write("settings.ini",
                        "[settings]\n"
                        "interstitial_unit = ca-app-pub-1234/5678\n"
                        "online = yes\n"
                        "adverts = 0\n"
                        "store_url = https://store.example/app?id=1&x=2\n"
                        "help_contact = 문의: help@example.org\n"
                        "ach_chapter12 = other.ach.12\n"
                        "rewarded_game_id_ios = ios-game-77\n");
  Settings s;
  s.load(file);
  EXPECT_EQ(s.text("interstitial_unit"), "ca-app-pub-1234/5678");
  EXPECT_TRUE(s.flag("online"));
  EXPECT_FALSE(s.flag("adverts"));
  EXPECT_EQ(s.text("store_url"), "https://store.example/app?id=1&x=2");
  EXPECT_EQ(s.text("help_contact"), "문의: help@example.org");
  EXPECT_EQ(s.text("ach_chapter12"), "other.ach.12");
  EXPECT_EQ(s.text("rewarded_game_id_ios"), "ios-game-77");
  EXPECT_EQ(s.text("rewarded_game_id"), "house-rewarded") << "each system keeps its own identifier";
  EXPECT_EQ(s.text("banner_unit"), "house-banner");  // not in the file

  // Loading another file starts again from the defaults.
  s.load(dir.write("other.ini", "[settings]\nbanner_unit = b2\n"));
  EXPECT_EQ(s.text("banner_unit"), "b2");
  // The first file had set this and online; ca-app-pub-1234/5678 and yes would survive here if
  // load only added to the current values.
  EXPECT_EQ(s.text("interstitial_unit"), "house-interstitial");
  EXPECT_FALSE(s.flag("online"));
}

TEST(Settings, BadOrMissingEntriesFallBack) {
  test::TempFolder dir;
  // The known keys under [settings] get values of the wrong kind: no flag word, a scheme or space
  // an address can't have, or an identifier that is empty, spaced, holds an equals sign or runs to
  // 600 characters. games_app_id is well formed but sits in another section.
  auto file = dir.write("settings.ini",
                        "[settings]\n"
                        "adverts = maybe\n"
                        "online = 2\n"
                        "social_url = javascript:alert(1)\n"
                        "store_url = https://a.example/x y\n"
                        "interstitial_unit =\n"
                        "banner_unit = two words\n"
                        "lb_level = a=b\n"
                        "rewarded_game_id = " + std::string(600, 'x') + "\n"
                        "unknown_key = 1\n"
                        "[other]\n"
                        "games_app_id = from-the-wrong-section\n");
  Settings s;
  s.load(file);
  Settings defaults;
  for (const char* key : {"adverts", "online", "social_url", "store_url", "interstitial_unit", "banner_unit",
                          "lb_level", "rewarded_game_id", "games_app_id"})
    EXPECT_EQ(s.text(key), defaults.text(key)) << key;
  EXPECT_EQ(s.text("unknown_key"), "");

  // The binary case passes its length, 16, to keep the leading zero byte; built from the bare
  // literal, the string would end there and be empty.
  struct Case {
    const char* name;
    std::string text;
  } files[] = {{"missing", ""}, {"binary", std::string("\0\xff\x01[settings\n=\n\x7f", 16)}, {"empty", ""}};
  for (const Case& c : files) {
    Settings t;
    // A non-default value goes in first, so a load that left the settings untouched for an
    // unreadable file would be caught.
    t.set("banner_unit", "changed");
    if (std::string(c.name) != "missing") dir.write(c.name, c.text);
    t.load(dir / c.name);
    EXPECT_EQ(t.all(), defaults.all()) << c.name;
  }
}

TEST(Settings, FlagWords) {
  Settings s;
  for (const char* yes : {"1", "true", "TRUE", "yes", "On"}) {
    s.set("online", yes);
    EXPECT_TRUE(s.flag("online")) << yes;
  }
  // online still holds On from the loop above, so 0 has to switch it back off.
  for (const char* no : {"0", "false", "no", "off", "", "2"}) {
    s.set("online", no);
    EXPECT_FALSE(s.flag("online")) << no;
  }
}

TEST(Settings, WebAddressesAndIdentifiers) {
  for (const char* good : {"https://vellmarch.example/social", "http://a.b/c?d=e&f=g#h"})
    EXPECT_TRUE(is_web_address(good)) << good;
  // A refusal can come from the scheme, from nothing following it, or from a single space, quote,
  // backtick or line break, even a leading space.
  for (const char* bad : {"", "https://", "ftp://a.b", "file:///etc/passwd", "https://a b", "https://a\"b",
                          "https://a`id`", "https://a\nb", " https://a.b", "javascript:alert(1)"})
    EXPECT_FALSE(is_web_address(bad)) << bad;
  EXPECT_TRUE(is_identifier("vellmarch.ach.chapter1"));
  // Equals signs, brackets, semicolons and hashes carry meaning in an ini file; load likewise
  // turns away a=b for lb_level.
  for (const char* bad : {"", "a b", "a=b", "[a]", "a;b", "a#b", "a\tb", "é"}) EXPECT_FALSE(is_identifier(bad)) << bad;
}

}  // namespace
}  // namespace vm
