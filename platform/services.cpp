// The platform services of one run, made from the save folder's settings.
#include "platform/services.h"

#include "platform/log.h"

namespace vm {
namespace {

// Sets up the save folder first, loads settings.ini from it, and only then builds adverts, game
// services and device, because the achievement and leaderboard identifiers are copied out of the
// loaded settings in key order.
std::vector<std::string> identifiers(const Settings& settings, const std::vector<std::string>& keys) {
  std::vector<std::string> ids;
  for (const std::string& key : keys) ids.push_back(settings.text(key));
  return ids;
}

}  // namespace

Services::Services(std::filesystem::path save_dir, std::unique_ptr<Audio> audio, std::uint64_t seed)
    : m_save_dir(std::move(save_dir)),
      m_audio(audio ? std::move(audio) : std::make_unique<NullAudio>()),
      m_random(seed) {
  // With an error code instead of an exception, a folder that cannot be made costs a warning and
  // the services still start.
  std::error_code ec;
  std::filesystem::create_directories(m_save_dir, ec);
  if (ec) log::warn("services: cannot make the save folder " + m_save_dir.string() + " (" + ec.message() + ")");
  m_settings.load(save_path("settings.ini"));
  m_adverts = std::make_unique<Adverts>(m_settings);
  m_games = std::make_unique<GameServices>(save_path("services.ini"),
                                           identifiers(m_settings, achievement_setting_keys()),
                                           identifiers(m_settings, leaderboard_setting_keys()));
  m_device = std::make_unique<Device>(m_settings);
}

}  // namespace vm
