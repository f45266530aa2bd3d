// material: the crafting recipes, filled on the entity that calls it. Each of the five
// material sets has one recipe taking the same number of each of its four materials; a
// table holds those numbers at positions 1 to 4 (entry 0 unused). The tables are
// constants of their holder, apart from the game state's skill charges of the same names.
#pragma once

#include <array>

namespace vm {

struct RecipeTable {
  std::array<double, 5> makezek{};  // the Mimbo set
  std::array<double, 5> beam{};
  std::array<double, 5> storm{};
  std::array<double, 5> move{};
  std::array<double, 5> quorl{};
};

// Fills the caller's recipe table; touches nothing else.
void material(RecipeTable& caller);

}  // namespace vm
