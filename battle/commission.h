// Commission: the reward line of a first clear or a won hunt. It only draws, live from the
// game state, on a dark strip: the gold icon at (210, 840) and "+" `gold_draw` at (260, 830) in yellow, the Zek
// icon at (410, 840) and "+" `zek_draw` at (460, 830) in red, in the headline font. It never
// removes itself.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Commission final : public Kind<Commission> {
 public:
  static constexpr std::string_view kName = "Commission";
  // Over the result board, which the hunt's live line is drawn with.
  static constexpr int kDepth = depth::kPanelControl;

  void on_draw(Draw& draw) override;
};

}  // namespace vm
