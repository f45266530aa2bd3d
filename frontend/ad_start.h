// AdStart: the legal notice. It stands on the first screen of the run: at the game's start it
// sets up the interstitial advert service with the unit from the settings, and 120 frames
// after it opens (at once on the key N) it leads on to the next screen, asking for an
// interstitial to be loaded on the way when the device is online.
#pragma once

#include <string_view>

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class AdStart final : public Kind<AdStart> {
 public:
  static constexpr std::string_view kName = "AdStart";
  static constexpr int kDepth = depth::kDisplay;
  static constexpr int kWaitFrames = 120;
  static constexpr int kTimerOnline = 0;
  static constexpr int kTimerOffline = 1;

  void on_create() override;
  void on_timer(int n) override;
  void on_key(char letter) override;
  void on_game_start() override;
  void on_draw(Draw& draw) override;
};

// The notice's seven lines, top to bottom.
inline constexpr std::string_view kLegalLines[7] = {
    "[Vellmarch]",
    "Its pictures are drawn from the Noto Color Emoji font.",
    "Its text is set in the Nanum fonts.",
    "Both fonts are used under the SIL Open Font License.",
    "Built on SDL2, SDL_ttf, SDL_mixer, SDL_image and SDL2_gfx,",
    "and on SimpleIni, each under its own licence.",
    "© The Vellmarch developers. All rights reserved.",
};

}  // namespace vm
