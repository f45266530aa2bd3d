// Lveff: the level-up mark. A kill that brings a new hero level creates one (at the killed
// monster); it places itself over the hero, plays the level-up sound and rises, quickly at
// first and slower at the end, 77 px over the 45 frames it is drawn. Several can stand at
// once, one per level-up.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Lveff final : public Kind<Lveff> {
 public:
  static constexpr std::string_view kName = "Lveff";
  static constexpr int kDepth = depth::kFigure;

  static constexpr double kX = 358;
  static constexpr double kBaseY = 910;  // drawn at kBaseY - rise

  double counter = 45;  // updates left
  double rise = 0;

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm
