// HomeLoad: the home screen's builder. On its creation it places the two entries and the five
// menu buttons; every frame it draws the rest of the screen: the status panels of the hero,
// the allies and the tower with the welcome text or a hint (menu 0), or the information table
// of lifetime totals (menu 2), then the captions under the menu and the caution line.
#pragma once

#include <string_view>

#include "game/depth.h"
#include "platform/entity.h"
#include "state/game_state.h"

namespace vm {

class HomeLoad final : public Kind<HomeLoad> {
 public:
  static constexpr std::string_view kName = "HomeLoad";
  static constexpr int kDepth = depth::kDisplay;

  int menu = 0;  // 0 the status panels, 2 the information table

  void on_create() override;
  void on_draw(Draw& draw) override;
};

// The hint the home screen shows under the panels (one at a time: the latest that applies),
// or empty.
std::string_view home_hint(const GameState& gs);

}  // namespace vm
