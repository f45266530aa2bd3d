// A storm bolt (see storm.h).
#include "battle/storm.h"

#include "state/game_access.h"

namespace vm {

void Storm::on_create() {
  show("storm", 0);
  Random& r = random(world());
  // The two sizes are drawn separately, so a bolt may be long and thin; a draw of 13 gives xscale
  // 5.3.
  xscale = 4.0 + 0.1 * static_cast<double>(r.integer(0, 20));
  yscale = 3.0 + 0.1 * static_cast<double>(r.integer(0, 20));
  angle = 90;
}

void Storm::on_update() {
  if (y >= kBottom) destroy();
}

}  // namespace vm
