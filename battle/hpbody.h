// Hpbody: the hero's body line, a strip 720 px wide and 10 px high across the field in front
// of the hero. Melee monsters stop and strike at it, ranged monsters measure their range to
// it, and while the hero is down a monster that reaches it costs the nexus a life. Its place
// is fixed here, once, because every monster outline and range is balanced against it
// (docs/pictures.md). The hero side completes the kind: the hero's life, death and revive.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Hpbody final : public Kind<Hpbody> {
 public:
  static constexpr std::string_view kName = "Hpbody";
  static constexpr int kDepth = depth::kBodyLine;

  // The strip's top edge; it spans y kTop to kTop + kHeight across the whole field.
  static constexpr double kTop = 820;
  static constexpr double kHeight = 10;

  // 1 while the hero lives, 0 while he is down. Monsters read it at every strike and shot.
  double kb_live = 1;
  // The revive countdown in frames while the hero is down; the battle display shows it and
  // the Revive spell ends it (0 in a campaign stage, -1 in a dragon hunt).
  double kb_live_step = 150;

  // Takes the touch-area square, scaled to the strip, at the line's place.
  void on_create() override;
};

}  // namespace vm
