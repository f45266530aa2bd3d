// The crafting recipes (see material.h).
#include "shop/material.h"

namespace vm {

void material(RecipeTable& caller) {
  for (int i = 1; i <= 4; ++i) {
    auto k = static_cast<std::size_t>(i);
    caller.makezek[k] = 10;
    caller.beam[k] = 7;
    caller.storm[k] = 7;
    caller.move[k] = 5;
    caller.quorl[k] = 5;
  }
}

}  // namespace vm
