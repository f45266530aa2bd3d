// Beam1: the beam column of the Beam skill. It stays through its hits; a monster takes beam
// damage once in its life, and a dying monster inside a column is kept until 15 frames after
// the column has left it. The hero side completes the kind (launcher, growth, its end).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Beam1 final : public Kind<Beam1> {
 public:
  static constexpr std::string_view kName = "Beam1";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
