// The controllers' way to the monster factory, and the kind lookup by name.
#include "waves/monster_spawn.h"

#include <utility>

#include "state/monster_table.h"

#if __has_include("battle/monster_factory.h")
#include "battle/monster_factory.h"
#define VM_MONSTER_FACTORY 1
#else
#include "waves/provisional_monsters.h"
#define VM_MONSTER_FACTORY 0
#endif

namespace vm::waves {

Entity* spawn_monster(World& world, int kind, double x, double y) {
#if VM_MONSTER_FACTORY
  return create_monster(world, kind, x, y);
#else
  return provisional::create_stand_in(world, kind, x, y);
#endif
}

bool monster_factory_present() { return VM_MONSTER_FACTORY != 0; }

MonsterKindSet::MonsterKindSet(std::vector<int> kinds) { assign(std::move(kinds)); }

void MonsterKindSet::assign(std::vector<int> kinds) {
  m_kinds = std::move(kinds);
  m_infos.assign(m_kinds.size(), nullptr);
  m_seen_kinds = 0;
}

void MonsterKindSet::resolve() {
  // Kinds only ever register, so the lookups need repeating only when new ones have.
  if (all_kinds().size() == m_seen_kinds) return;
  m_seen_kinds = all_kinds().size();
  for (std::size_t i = 0; i < m_kinds.size(); ++i)
    if (!m_infos[i]) m_infos[i] = find_kind(monster_entity_name(m_kinds[i]));
}

bool MonsterKindSet::any_exists(const World& world) {
  resolve();
  for (const KindInfo* k : m_infos)
    if (k && world.first(*k)) return true;
  return false;
}

}  // namespace vm::waves
