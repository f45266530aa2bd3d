// The title screen's two kinds. Main shows the title picture over the whole screen and starts
// the title music; Tap, on every release anywhere, (re)starts a 30-frame wait with the start
// sound, after which the title music stops and the next screen opens. Tap also draws the call
// to start near the bottom, pulsing gently.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Main final : public Kind<Main> {
 public:
  static constexpr std::string_view kName = "Main";
  static constexpr int kDepth = depth::kField;

  void on_create() override;
  // Only when the title is the first screen of a run: the interstitial service without a unit.
  void on_game_start() override;
};

class Tap final : public Kind<Tap> {
 public:
  static constexpr std::string_view kName = "Tap";
  static constexpr int kWaitFrames = 30;

  static constexpr double kCueX = 360, kCueY = 1224;
  static constexpr int kPulseFrames = 48;  // one slow swell of the call to start

  void on_release_anywhere(double x, double y) override;
  void on_timer(int n) override;
  void on_update() override { pulse_frame = (pulse_frame + 1) % kPulseFrames; }
  void on_draw(Draw& draw) override;

  // The frame of the pulse, a drawing counter only: it decides nothing of play.
  int pulse_frame = 0;
};

}  // namespace vm
