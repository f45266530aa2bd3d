// The achievement platform of the running game: the device's network test, the game
// services' sign-in and posts, and the identifiers from the settings.
#pragma once

#include "platform/services.h"
#include "state/achievements.h"

namespace vm {

class ServicesAchievementPlatform final : public AchievementPlatform {
 public:
  explicit ServicesAchievementPlatform(Services& services) : m_services(services) {}

  bool online() override { return m_services.device().online(); }
  bool signed_in() override { return m_services.game_services().signed_in(); }
  std::string setting(std::string_view key) override { return m_services.settings().text(key); }
  void post_achievement(const std::string& id, double percent) override {
    m_services.game_services().post_achievement(id, percent);
  }

 private:
  Services& m_services;
};

}  // namespace vm
