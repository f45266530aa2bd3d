// Settings: advert units, game identifiers, achievement and leaderboard identifiers, web
// addresses, the help contact line, the advert switch and the network switch. One ini file
// ("settings.ini" in the save folder) with built-in defaults; a missing or bad entry falls
// back to its default. The file is only read, never written by the game.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// The setting keys that hold achievement identifiers (stage 5, chapters 1 to 35, the final
// stage) and leaderboard identifiers (hero level, monsters defeated, final-stage level), in
// the order the game lists them.
std::vector<std::string> achievement_setting_keys();
std::vector<std::string> leaderboard_setting_keys();

// An address the game may hand to a browser: "https://" or "http://" followed by visible
// ASCII without spaces, quotes, angle brackets, backslashes or backticks.
bool is_web_address(std::string_view text);
// An identifier (advert unit, achievement, leaderboard): visible ASCII without spaces and
// without the characters that mean something in an ini line (= ; # [ ]).
bool is_identifier(std::string_view text);

class Settings {
 public:
  // Built-in defaults only.
  Settings();
  // Defaults, then the entries of `file` over them (section [settings]).
  void load(const std::filesystem::path& file);

  std::string text(std::string_view key) const;  // "" for an unknown key
  bool flag(std::string_view key) const;         // "1", "true", "yes", "on" -> true
  void set(std::string_view key, std::string value);  // tests and command line

  const std::map<std::string, std::string, std::less<>>& all() const { return m_values; }

 private:
  std::map<std::string, std::string, std::less<>> m_values;
  std::map<std::string, std::string, std::less<>> m_defaults;
};

}  // namespace vm
