// How each skin looks and what it is called: the glyph, the plate colour, a mark and a tint
// for the hero's ten skins and the allies' nine and six. The shop's tiles are painted from
// this table, and the battle and the home screen can draw a worn skin from it too.
#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"
#include "shop/shop_tables.h"

namespace vm::shop {

struct SkinLook {
  std::string_view name;   // shown under the tile and in the wear text; skin 0 is "Classic"
  std::string_view glyph;  // the wearer's figure
  Color plate;             // the disc behind the figure
  std::string_view mark;   // a small glyph at the top right, or none
  Color tint = kWhite;
};

std::span<const SkinLook> skin_looks(SkinSet set);

}  // namespace vm::shop
