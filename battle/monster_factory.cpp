// The one registration table of the monster kinds and their shots (see monster_factory.h).
#include "battle/monster_factory.h"

#include <array>

#include "battle/monster_bullet.h"
#include "battle/monster_kinds.h"

namespace vm {

namespace {

// Builds one row from a class's own constants, so the number is written only in the class. The
// lambda captures nothing, which lets it convert to the plain function pointer that
// MonsterRegistration stores.
template <class K>
MonsterRegistration entry() {
  return {K::kKind, [](World& w, double x, double y) -> Entity* { return w.create<K>(x, y); }, &K::info};
}

// Makes the same kind of row for a shot class. The shot is looked up by its monster's number, so 3
// can appear in both tables and the two must stay separate.
template <class K>
MonsterRegistration shot() {
  return {K::kKind, [](World& w, double x, double y) -> Entity* { return w.create<K>(x, y); }, &K::info};
}

// The table is built on the first call and lives until the program ends, so pointers and spans
// into it stay valid. The size, 53 + 5 = 58, must follow the rows: too many will not compile,
// while too few leave a zeroed row with kind 0 and null function pointers.
const std::array<MonsterRegistration, 58>& kinds() {
  static const std::array<MonsterRegistration, 58> table = {{
    entry<Mon1>(),
    entry<Mon2>(),
    entry<Mon3>(),
    entry<Mon4>(),
    entry<Mon5>(),
    entry<Mon6>(),
    entry<Mon7>(),
    entry<Mon8>(),
    entry<Mon9>(),
    entry<Mon10>(),
    entry<Mon11>(),
    entry<Mon12>(),
    entry<Mon13>(),
    entry<Mon14>(),
    entry<Mon15>(),
    entry<Mon16>(),
    entry<Mon17>(),
    entry<Mon18>(),
    entry<Mon19>(),
    entry<Mon20>(),
    entry<Mon21>(),
    entry<Mon22>(),
    entry<Mon23>(),
    entry<Mon24>(),
    entry<Mon25>(),
    entry<Mon26>(),
    entry<Mon27>(),
    entry<Mon28>(),
    entry<Mon29>(),
    entry<Mon30>(),
    entry<Mon31>(),
    entry<Mon32>(),
    entry<Mon33>(),
    entry<Mon34>(),
    entry<Mon35>(),
    entry<Mon36>(),
    entry<Mon37>(),
    entry<Mon38>(),
    entry<Mon39>(),
    entry<Mon40>(),
    entry<Mon41>(),
    entry<Mon42>(),
    entry<Mon43>(),
    entry<Mon44>(),
    entry<Mon45>(),
    entry<Mon46>(),
    entry<Mon47>(),
    entry<Mon48>(),
    entry<Mon49>(),
    entry<Mon50>(),
    entry<Mon51>(),
    entry<Mon52>(),
    entry<Mon53>(),
    entry<Mon1001>(),
    entry<Mon1002>(),
    entry<Mon1003>(),
    entry<Mon1004>(),
    entry<Mon1005>(),
  }};
  return table;
}

// Holds 17 campaign shots and 5 dragon shots, one for each class built on AdParent.
const std::array<MonsterRegistration, 22>& shots() {
  static const std::array<MonsterRegistration, 22> table = {{
    shot<Mon3Bullet>(),
    shot<Mon4Bullet>(),
    shot<Mon16Bullet>(),
    shot<Mon17Bullet>(),
    shot<Mon19Bullet>(),
    shot<Mon25Bullet>(),
    shot<Mon28Bullet>(),
    shot<Mon30Bullet>(),
    shot<Mon31Bullet>(),
    shot<Mon33Bullet>(),
    shot<Mon43Bullet>(),
    shot<Mon44Bullet>(),
    shot<Mon46Bullet>(),
    shot<Mon47Bullet>(),
    shot<Mon50Bullet>(),
    shot<Mon52Bullet>(),
    shot<Mon53Bullet>(),
    shot<Mon1001Bullet>(),
    shot<Mon1002Bullet>(),
    shot<Mon1003Bullet>(),
    shot<Mon1004Bullet>(),
    shot<Mon1005Bullet>(),
  }};
  return table;
}

// A linear search in which the first match wins, so a duplicated number would hide the later row.
template <class Table>
const MonsterRegistration* find(const Table& table, int kind) {
  for (const MonsterRegistration& r : table)
    if (r.kind == kind) return &r;
  return nullptr;
}

}  // namespace

std::span<const MonsterRegistration> monster_registrations() { return kinds(); }
std::span<const MonsterRegistration> monster_shot_registrations() { return shots(); }

// The null test comes before the call through the row, so an unknown number creates nothing.
Entity* create_monster(World& world, int kind, double x, double y) {
  const MonsterRegistration* r = find(kinds(), kind);
  return r ? r->create(world, x, y) : nullptr;
}

const KindInfo* monster_kind_info(int kind) {
  const MonsterRegistration* r = find(kinds(), kind);
  return r ? &r->info() : nullptr;
}

// Searches the shots only: kind 3 gives a Mon3Bullet, while kind 1 is a registered monster but
// gives nullptr here.
Entity* create_monster_shot(World& world, int kind, double x, double y) {
  const MonsterRegistration* r = find(shots(), kind);
  return r ? r->create(world, x, y) : nullptr;
}

}  // namespace vm
