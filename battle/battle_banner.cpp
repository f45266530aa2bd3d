// The battle's banner advert.
#include "battle/battle_banner.h"

#include "platform/services.h"
#include "platform/world.h"

namespace vm {

// Without services neither function does anything. The size has to be read between the two
// add_banner calls, because the second position is computed from it.
void add_battle_banner(World& w) {
  if (!w.has_services()) return;
  Adverts& ads = w.services().adverts();
  ads.add_banner(0, 0);
  const double bw = ads.banner_width(), bh = ads.banner_height();
  ads.add_banner(World::kWidth / 2.0 - bw / 2, World::kHeight - bh);
}

void remove_battle_banner(World& w) {
  if (w.has_services()) w.services().adverts().remove_banner();
}

}  // namespace vm
