// The monster kinds by number: the one table that maps kind numbers 1 to 53 and 1001 to 1005
// to their classes (and ranged kinds to their shot classes). Stage controllers create their
// spawns through it; nothing else lists the kinds.
#pragma once

#include <span>

#include "platform/entity.h"
#include "platform/world.h"

namespace vm {

struct MonsterRegistration {
  int kind;
  Entity* (*create)(World&, double x, double y);
  const KindInfo& (*info)();
};

// Creates a monster of kind `kind` at (x, y): its creation handler runs inside the call, and
// the creator then sets its direction (270) and speed. nullptr for a number that names no kind.
Entity* create_monster(World& world, int kind, double x, double y);
// The entity kind of monster kind `kind` (for counts and existence tests), or nullptr.
const KindInfo* monster_kind_info(int kind);
// Creates the shot of ranged kind or dragon `kind`; nullptr for a kind without a shot.
Entity* create_monster_shot(World& world, int kind, double x, double y);

std::span<const MonsterRegistration> monster_registrations();       // the 58 kinds
std::span<const MonsterRegistration> monster_shot_registrations();  // the 22 shots

}  // namespace vm
