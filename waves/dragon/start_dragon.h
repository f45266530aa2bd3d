// StartDragon: a spare opening banner of the hunt, " 사 냥 시 작 " in the large font, blue to
// cyan over black, for 45 frames. The hunt opens with Start instead; nothing creates this one.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm::waves {

class StartDragon final : public Kind<StartDragon> {
 public:
  static constexpr std::string_view kName = "StartDragon";
  static constexpr int kDepth = depth::kBanner;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm::waves
