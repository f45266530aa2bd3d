// Which character wears each of the shop's skin sets.
#include "shop/skin_looks.h"

namespace vm::shop {

Character wearer_of(SkinSet set) {
  switch (set) {
    case SkinSet::Hero: return Character::Kobbin;
    case SkinSet::Quessa: return Character::Quessa;
    case SkinSet::Pelloc: return Character::Pelloc;
  }
  return Character::Kobbin;
}

std::span<const SkinLook> skin_looks(SkinSet set) { return character_looks(wearer_of(set)); }

}  // namespace vm::shop
