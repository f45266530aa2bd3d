// Chmp2PellocR: the second ally's blast over the middle of the field. It stays through its
// hits; each monster takes one hit per blast (the monster records the blast by handle). The
// hero side completes the kind (picture, animation, its end).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp2PellocR final : public Kind<Chmp2PellocR> {
 public:
  static constexpr std::string_view kName = "Chmp2PellocR";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
