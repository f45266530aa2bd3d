// WarriorParent: the melee monster class. Its kinds walk down until the hero's body line
// stops them and then strike the hero in their attack cycle; everything else is Monster's.
#pragma once

#include "battle/monster.h"

namespace vm {

class WarriorParent : public Kind<WarriorParent, Monster> {
 public:
  static constexpr std::string_view kName = "WarriorParent";
  bool ranged() const override { return false; }
};

}  // namespace vm
