// Mushroom, Mushroom1 and MushroomAdd: the hero's trap, its planting flash and the spores
// it bursts into. A trap stays where it was planted until something removes it; a monster
// that touches a trap or a spore takes the trap damage (a spore a tenth of it), is slowed
// and removes it. Whatever removes a trap, it bursts into seven spores flying outward at
// 45, 90, ..., 315 degrees (none straight right) for 30 frames.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Mushroom final : public Kind<Mushroom> {
 public:
  static constexpr std::string_view kName = "Mushroom";
  static constexpr int kDepth = depth::kGround;
  static constexpr int kSpores = 7;

  void on_create() override;
  void on_destroy() override;
  void on_draw(Draw& draw) override;
};

// The planting flash: a copy of the trap fading out over 30 updates.
class Mushroom1 final : public Kind<Mushroom1> {
 public:
  static constexpr std::string_view kName = "Mushroom1";
  static constexpr int kDepth = depth::kGround - 1;
  static constexpr int kLife = 30;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;
};

class MushroomAdd final : public Kind<MushroomAdd> {
 public:
  static constexpr std::string_view kName = "MushroomAdd";
  static constexpr int kDepth = depth::kGround;
  static constexpr double kSpeed = 5;
  static constexpr int kLife = 30;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
