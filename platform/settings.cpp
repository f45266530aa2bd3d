// Settings: built-in defaults, then the [settings] section of settings.ini over them, each
// entry checked by the kind of value its key holds.
#include "platform/settings.h"

// Settings are plain UTF-8 in and out, so no wide-character conversion is wanted; the
// packaged header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cctype>

#include "platform/file_read.h"
#include "platform/log.h"

namespace vm {
namespace {

// Keeps two maps: the defaults, which also serve as the list of known keys, and the values that
// lookups read. load() starts again from the defaults, then takes each entry of the file through
// two tests, whether the key is known and whether the value suits its kind; an entry that fails
// either is logged and skipped. A bad value therefore costs one setting, not the whole file.
constexpr const char* kSection = "settings";
constexpr std::size_t kMaxLength = 512;
// A settings file holds a dozen short lines; anything far larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

enum class Kind { Identifier, Flag, Address, Line };

// A key not named here is held to the identifier rules, so a new setting whose value may contain
// spaces needs its own case.
Kind kind_of(std::string_view key) {
  if (key == "adverts" || key == "online") return Kind::Flag;
  if (key == "social_url" || key == "store_url") return Kind::Address;
  if (key == "help_contact") return Kind::Line;
  return Kind::Identifier;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, which a plain char above 0x7f can be,
  // hence the unsigned step.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// These words must cover the ones flag() takes as true; a word missing here is rejected by load()
// before flag() can see it.
bool is_flag_word(std::string_view v) {
  std::string l = lower(v);
  for (const char* w : {"1", "0", "true", "false", "yes", "no", "on", "off"})
    if (l == w) return true;
  return false;
}

// A line of text for the screen: any UTF-8, but no control characters.
bool is_line(std::string_view v) {
  if (v.empty()) return false;
  return std::none_of(v.begin(), v.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, which lets multi-byte UTF-8 through.
    return u < 0x20 || u == 0x7f;
  });
}

bool valid(std::string_view key, std::string_view value) {
  if (value.size() > kMaxLength) return false;
  switch (kind_of(key)) {
    case Kind::Flag: return is_flag_word(value);
    case Kind::Address: return is_web_address(value);
    case Kind::Line: return is_line(value);
    case Kind::Identifier: return is_identifier(value);
  }
  return false;
}

}  // namespace

// The constructor makes a default for each key returned here, so a key added to this list is
// accepted by load() as well.
std::vector<std::string> achievement_setting_keys() {
  std::vector<std::string> keys{"ach_stage5"};
  for (int c = 1; c <= 35; ++c) keys.push_back("ach_chapter" + std::to_string(c));
  keys.push_back("ach_final");
  return keys;
}

std::vector<std::string> leaderboard_setting_keys() { return {"lb_level", "lb_monsters", "lb_final"}; }

bool is_web_address(std::string_view text) {
  std::string_view rest;
  if (text.starts_with("https://")) {
    rest = text.substr(8);
  } else if (text.starts_with("http://")) {
    rest = text.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || text.size() > kMaxLength) return false;
  return std::all_of(rest.begin(), rest.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
  });
}

// Identifiers end up as keys in ini files and in service calls.
bool is_identifier(std::string_view text) {
  if (text.empty() || text.size() > kMaxLength) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '=' && c != ';' && c != '#' && c != '[' && c != ']';
  });
}

Settings::Settings() {
  m_defaults = {
      {"interstitial_unit", "house-interstitial"},
      {"banner_unit", "house-banner"},
      {"rewarded_game_id", "house-rewarded"},
      {"rewarded_game_id_ios", "house-rewarded-ios"},
      {"games_app_id", "vellmarch-local"},
      {"social_url", "https://vellmarch.example/social"},
      {"store_url", "https://vellmarch.example/store"},
      {"help_contact", "Contact: support@vellmarch.example"},
      {"adverts", "1"},
      {"online", "0"},
  };
  // "ach_chapter12" -> "vellmarch.ach.chapter12", "lb_level" -> "vellmarch.lb.level".
  auto dotted = [](const std::string& key) {
    std::string id = key;
    // Only the first underscore changes, and there must be one: find() would return npos otherwise
    // and the index would be out of range.
    id[id.find('_')] = '.';
    return "vellmarch." + id;
  };
  for (const std::string& key : achievement_setting_keys()) m_defaults[key] = dotted(key);
  for (const std::string& key : leaderboard_setting_keys()) m_defaults[key] = dotted(key);
  m_values = m_defaults;
}

void Settings::load(const std::filesystem::path& file) {
  // Resetting first means a second load keeps nothing from an earlier file or from set().
  m_values = m_defaults;
  const FileRead read = read_regular_file(file, kMaxSettingsBytes);
  if (read.outcome == FileRead::Outcome::Missing) return;  // no file: the defaults are the settings

  CSimpleIniA ini;
  if (read.outcome != FileRead::Outcome::Read || ini.LoadData(read.text) < 0) {
    log::warn("settings: cannot read " + file.string() + " (" + read.why() + "); using the built-in settings");
    // m_values already holds the defaults here, so returning is enough.
    return;
  }
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(kSection, keys);
  for (const CSimpleIniA::Entry& entry : keys) {
    std::string key = entry.pItem;
    auto def = m_defaults.find(key);
    if (def == m_defaults.end()) {
      log::warn("settings: unknown key \"" + key + "\" in " + file.string() + " ignored");
      continue;
    }
    const char* value = ini.GetValue(kSection, entry.pItem, nullptr);
    if (!value || !valid(key, value)) {
      log::warn("settings: bad value for \"" + key + "\" in " + file.string() + "; using \"" + def->second + "\"");
      continue;
    }
    m_values[key] = value;
  }
}

std::string Settings::text(std::string_view key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? std::string() : it->second;
}

// An unknown key reads as "" and so as false, like each word outside these four.
bool Settings::flag(std::string_view key) const {
  std::string v = lower(text(key));
  return v == "1" || v == "true" || v == "yes" || v == "on";
}

// Neither the key nor the value is checked here, and a later load() discards what was set.
void Settings::set(std::string_view key, std::string value) { m_values[std::string(key)] = std::move(value); }

}  // namespace vm
