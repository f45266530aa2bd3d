// Beam1: the beam column of the Beam skill, standing up its lane from the launcher. It
// widens from 2 to 5 times its picture's width on its first update. It stays through its
// hits; a monster takes beam damage once in its life, and a dying monster inside a column
// is kept until 15 frames after the column has left it. The launcher removes it.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Beam1 final : public Kind<Beam1> {
 public:
  static constexpr std::string_view kName = "Beam1";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kWidth = 5;  // drawn widths of its picture, once grown

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
