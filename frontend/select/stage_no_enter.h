// StageNoEnter: the locked-stage notice. It puts up notice 15 ("Please clear the previous
// stage.") and counts 45 frames, then goes; each tap on a lock face adds one.
#pragma once

#include "platform/entity.h"

namespace vm {

class StageNoEnter final : public Kind<StageNoEnter> {
 public:
  static constexpr std::string_view kName = "StageNoEnter";
  static constexpr int kNotice = 15;
  static constexpr int kLifeFrames = 45;

  int counter = 0;

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
