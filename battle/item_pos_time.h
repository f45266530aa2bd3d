// ItemPosTime: the battle's buff ticker. Every battle frame it runs the countdowns of the
// seven buffs bought in the shop (four elixirs, three boosts); it draws each running buff's
// icon emptying with its time and the seconds left, the elixirs' auras around the fighters
// they strengthen, and the charges of the three spells, whose buttons it creates.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class ItemPosTime final : public Kind<ItemPosTime> {
 public:
  static constexpr std::string_view kName = "ItemPosTime";
  static constexpr int kDepth = depth::kDisplay;

  double angle = 0;  // the auras' turn in degrees, 10 clockwise a frame

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm
