// A kind looked up by its registered name, for the few places that test for a kind another
// subsystem owns and has not yet built (the shop's advert button, the trap control). A kind
// registers at its first use, so one without a registration has no members either.
#pragma once

#include <string_view>

#include "platform/entity.h"

namespace vm {

inline const KindInfo* kind_by_name(std::string_view name) {
  for (const KindInfo* k : all_kinds())
    if (k->name == name) return k;
  return nullptr;
}

}  // namespace vm
