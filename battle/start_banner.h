// Start: the banner that opens every battle. The stage or hunt controller creates it; it
// places itself at (360, 300), draws "STAGE " and the stage number (or "DRAGON HUNT" in a
// hunt) centred at (360, 250) in the large font, shaded from red at the top left and yellow
// at the top right to black along the bottom, and removes itself after 45 frames.
#pragma once

#include <string>

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Start final : public Kind<Start> {
 public:
  static constexpr std::string_view kName = "Start";
  static constexpr int kDepth = depth::kBanner;
  static constexpr int kLifeFrames = 45;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
};

// The banner's text for the game state of the moment.
std::string start_banner_text(double stage_name, double dragon_stage);

}  // namespace vm
