// The shop's skin sets read through the characters' one table of looks
// (game/character_looks.h): a set's skins, their names, figures, plates, marks and tints.
#pragma once

#include <span>

#include "game/character_looks.h"
#include "shop/shop_tables.h"

namespace vm::shop {

using SkinLook = CharacterLook;

// The character who wears a set's skins.
Character wearer_of(SkinSet set);
std::span<const SkinLook> skin_looks(SkinSet set);

}  // namespace vm::shop
