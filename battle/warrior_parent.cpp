// The melee class: Monster's behaviour and contacts, nothing of its own beyond them.
#include "battle/warrior_parent.h"

#include "battle/monster_contacts.h"

namespace vm {

void WarriorParent::contacts(ContactTable<WarriorParent>& t) { add_contacts(t); }

}  // namespace vm
