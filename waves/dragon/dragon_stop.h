// DragonStop: the hunt's bar across the field at y 550, its picture stretched 72 times in
// width. It stands still and halts nothing: a dragon stops by itself when it first fires.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm::waves {

class DragonStop final : public Kind<DragonStop> {
 public:
  static constexpr std::string_view kName = "DragonStop";
  static constexpr int kDepth = depth::kGround;

  void on_create() override;
  // Its picture stretched across the field, then the rune stones it is held between.
  void on_draw(Draw& draw) override;
};

}  // namespace vm::waves
