// Adverts. There is no advert network here, so the service is local, behind the interface
// the game uses: an interstitial (load, ready, show: a full-screen house panel that closes
// by itself after 2 s), a banner (a strip at a position, with its size) and a rewarded
// video (ready after a short load; show opens a panel with a 5 s countdown, then delivers
// exactly one answer of type 402 on a later frame). The setting "adverts" = 0 turns them
// off: nothing is ever ready and no banner shows. Frames: an interstitial loads in 30 and
// shows for 60; a rewarded video loads in 60 (again after each show) and counts down 150;
// the banner is 720 x 100 (docs/settings.md).
#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace vm {

class Draw;
class Settings;

class Adverts {
 public:
  static constexpr int kRewardFinished = 402;

  explicit Adverts(const Settings& settings);

  // Interstitial and banner.
  void init_interstitial(const std::string& unit);
  const std::string& interstitial_unit() const { return m_unit; }
  void load_interstitial();
  bool interstitial_ready() const;
  void show_interstitial();
  void add_banner(double x, double y);
  void remove_banner();
  bool banner_shown() const { return m_banner.has_value(); }
  double banner_width() const;   // 0 while no banner shows
  double banner_height() const;

  // Rewarded video.
  void init_rewarded(const std::string& game_id);
  bool rewarded_ready() const;
  void show_rewarded();

  // True while a full-screen panel (interstitial or rewarded) covers the game; the panel
  // takes every touch.
  bool panel_open() const;

  // Advances one frame; returns an answer type to deliver to the game this frame, if any.
  std::optional<int> tick();
  // Draws the banner and any open panel over the canvas.
  void draw(Draw& draw) const;

 private:
  bool enabled() const;

  const Settings& m_settings;
  std::string m_unit, m_game_id;
  int m_interstitial_load = -1;  // frames until loaded; -1 not loading
  bool m_interstitial_loaded = false;
  int m_interstitial_panel = 0;  // frames the house panel still shows
  int m_rewarded_load = 0;
  bool m_rewarded_initialised = false;
  int m_rewarded_panel = 0;      // frames of the countdown left
  bool m_answer_pending = false;
  std::optional<Point> m_banner;
};

}  // namespace vm
