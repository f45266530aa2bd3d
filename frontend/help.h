// Help: the help panel the home menu opens. It suspends nothing; any press anywhere removes
// every help panel, and the same press still reaches whatever lies under it.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Help final : public Kind<Help> {
 public:
  static constexpr std::string_view kName = "Help";
  // Over the home screen's shop button, which stands on the panel's lower edge.
  static constexpr int kDepth = depth::kPanelControl - 10;

  void on_draw(Draw& draw) override;
  void on_press_anywhere(double x, double y) override;
};

}  // namespace vm
