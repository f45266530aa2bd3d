// How the stage and hunt controllers reach the battlefield's monsters: they create them by
// kind number through the monster factory and test for them by kind number, through the
// kinds' registered names ("Mon7", "Mon1001"), so the controllers need no list of classes.
#pragma once

#include <vector>

#include "platform/entity.h"
#include "platform/world.h"

namespace vm::waves {

// Creates one monster of kind `kind` (1 to 53, or a dragon 1001 to 1005) at (x, y); its
// creation handler has run when this returns. nullptr when the kind has no entity kind.
Entity* spawn_monster(World& world, int kind, double x, double y);

// Whether the monsters come from the battlefield's factory (false while the provisional
// stand-ins serve in its place).
bool monster_factory_present();

// The entity kinds of a list of monster kinds, looked up by name as the kinds register; a
// kind that has not registered yet has no member.
class MonsterKindSet final {
 public:
  explicit MonsterKindSet(std::vector<int> kinds = {});
  void assign(std::vector<int> kinds);
  // Whether a member (not suspended) of any of the kinds exists.
  bool any_exists(const World& world);

 private:
  void resolve();
  std::vector<int> m_kinds;
  std::vector<const KindInfo*> m_infos;  // parallel to m_kinds; nullptr until registered
  std::size_t m_seen_kinds = 0;          // all_kinds().size() at the last resolve
};

}  // namespace vm::waves
