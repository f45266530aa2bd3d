// Device services: the network switch and opening the web addresses named in the settings.
#include "platform/device.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/settings.h"

namespace vm {

Device::Device(const Settings& settings) : m_settings(settings) {}

bool Device::online() const { return m_settings.flag("online"); }

bool Device::open_url_setting(const std::string& setting_key) {
  m_last_url.clear();
  // Only the two pages the game links to; the key never comes from the player, but a typo
  // or a wrong caller must not turn another setting into an address.
  if (setting_key != "social_url" && setting_key != "store_url") {
    log::warn("device: \"" + setting_key + "\" is not a web-address setting; nothing opened");
    return false;
  }
  std::string url = m_settings.text(setting_key);
  if (url.empty()) return false;
  if (!is_web_address(url)) {
    log::warn("device: the setting \"" + setting_key + "\" holds no usable web address; nothing opened");
    return false;
  }
  m_last_url = url;
  if (!m_browser) return true;
  // SDL hands the address to the system's opener as one argument, never through a shell.
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn(std::string("device: cannot open ") + url + " (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

}  // namespace vm
