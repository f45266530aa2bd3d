// Device services: the operating system's kind, the display size, the network test (a
// setting, default offline), opening a web address (only addresses named in the settings)
// and ending the application.
#pragma once

#include <string>

namespace vm {

class Settings;

enum class OsKind { Android, Ios, Desktop };

class Device {
 public:
  explicit Device(const Settings& settings);

  OsKind os() const { return m_os; }
  int display_width() const { return 720; }
  int display_height() const { return 1280; }
  bool online() const;
  // Opens the address held by the setting `setting_key` ("social_url", "store_url"); any
  // other key, or an empty address, opens nothing. Returns whether a browser was asked.
  bool open_url_setting(const std::string& setting_key);
  void end_application() { m_end_requested = true; }
  bool end_requested() const { return m_end_requested; }
  // Tests: when false, open_url_setting only records the address.
  void set_browser_enabled(bool on) { m_browser = on; }
  const std::string& last_url() const { return m_last_url; }
  // Tests: the system the game believes it runs on (this build always runs as a desktop).
  void set_os(OsKind os) { m_os = os; }

 private:
  const Settings& m_settings;
  OsKind m_os = OsKind::Desktop;
  bool m_end_requested = false;
  bool m_browser = true;
  std::string m_last_url;
};

}  // namespace vm
