// The platform services a game reaches from its entities: audio, random numbers, adverts,
// game services, device, settings, the notice board, and the save folder. The app makes the real set; tests
// make one with null audio in a temporary folder.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/notice_board.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace vm {

class Services {
 public:
  // Settings are read from `save_dir`/settings.ini; `audio` nullptr means a NullAudio.
  Services(std::filesystem::path save_dir, std::unique_ptr<Audio> audio, std::uint64_t seed);

  const std::filesystem::path& save_dir() const { return m_save_dir; }
  std::filesystem::path save_path(const std::string& file) const { return m_save_dir / file; }

  Audio& audio() { return *m_audio; }
  Random& random() { return m_random; }
  Settings& settings() { return m_settings; }
  Adverts& adverts() { return *m_adverts; }
  GameServices& game_services() { return *m_games; }
  Device& device() { return *m_device; }
  NoticeBoard& notices() { return m_notices; }

  // The null backend when the services run without sound, else nullptr.
  NullAudio* null_audio() { return dynamic_cast<NullAudio*>(m_audio.get()); }

  // Whether the touch that is down began under a full-screen platform panel; its release
  // then belongs to the panel too (see deliver_frame_input).
  bool touch_taken_by_panel() const { return m_touch_taken_by_panel; }
  void set_touch_taken_by_panel(bool taken) { m_touch_taken_by_panel = taken; }
  // The same for the back key that is down.
  bool back_key_taken_by_panel() const { return m_back_key_taken_by_panel; }
  void set_back_key_taken_by_panel(bool taken) { m_back_key_taken_by_panel = taken; }

 private:
  std::filesystem::path m_save_dir;
  Settings m_settings;
  std::unique_ptr<Audio> m_audio;
  Random m_random;
  std::unique_ptr<Adverts> m_adverts;
  std::unique_ptr<GameServices> m_games;
  std::unique_ptr<Device> m_device;
  NoticeBoard m_notices;
  bool m_touch_taken_by_panel = false;
  bool m_back_key_taken_by_panel = false;
};

}  // namespace vm
