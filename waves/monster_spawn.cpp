// The controllers' way to the monster factory.
#include "waves/monster_spawn.h"

#include "battle/monster_factory.h"

namespace vm::waves {

Entity* spawn_monster(World& world, int kind, double x, double y) { return create_monster(world, kind, x, y); }

MonsterKindSet::MonsterKindSet(std::vector<int> kinds) { assign(kinds); }

// Replaces the earlier set and drops numbers that name no kind. A set left empty makes any_exists
// false, which the controllers' win tests read as a field with no monsters left.
void MonsterKindSet::assign(const std::vector<int>& kinds) {
  m_infos.clear();
  for (int k : kinds)
    if (const KindInfo* info = monster_kind_info(k)) m_infos.push_back(info);
}

bool MonsterKindSet::any_exists(const World& world) const {
  for (const KindInfo* k : m_infos)
    if (world.first(*k)) return true;
  return false;
}

}  // namespace vm::waves
