// How the stage and hunt controllers reach the battlefield's monsters: they create them by
// kind number through the monster factory and test for them by kind number.
#pragma once

#include <vector>

#include "platform/entity.h"
#include "platform/world.h"

namespace vm::waves {

// Creates one monster of kind `kind` (1 to 53, or a dragon 1001 to 1005) at (x, y); its
// creation handler has run when this returns. nullptr when the number names no kind.
Entity* spawn_monster(World& world, int kind, double x, double y);

// The entity kinds of a list of monster kind numbers, for existence tests.
class MonsterKindSet final {
 public:
  explicit MonsterKindSet(std::vector<int> kinds = {});
  void assign(const std::vector<int>& kinds);
  // Whether a member (not suspended) of any of the kinds exists.
  bool any_exists(const World& world) const;

 private:
  std::vector<const KindInfo*> m_infos;
};

}  // namespace vm::waves
