// DragonBuff: the battle-time countdown of the five dragon buffs, one on every battle screen
// (campaign stages and hunts alike). Each frame it runs the countdown; it draws the mark of
// each running buff at (5, 800): the dim mark whole, the bright mark over it cut to the share
// of time left from the top, and the whole seconds left at (39, 842). With no buff running it
// draws nothing.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm::waves {

class DragonBuff final : public Kind<DragonBuff> {
 public:
  static constexpr std::string_view kName = "DragonBuff";
  static constexpr int kDepth = depth::kDisplay;

  void on_update() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm::waves
