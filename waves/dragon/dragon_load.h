// DragonLoad: the hunt's select panel on SelectDragonScreen. Its creation clears the hunt flag
// (`dragon_stage`) and creates the entry button DragonEnter at (40, 150); every frame it draws
// the panel: the invitation and the number of dragons hunted, the five dragons in their turn
// and the buff each one's kill grants for five minutes of battle.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm::waves {

class DragonLoad final : public Kind<DragonLoad> {
 public:
  static constexpr std::string_view kName = "DragonLoad";
  // Behind the entry button, which covers the top of the panel.
  static constexpr int kDepth = depth::kDisplay + 10;

  void on_create() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm::waves
