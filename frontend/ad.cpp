/*
 * Requests an interstitial and shows it if ready, at creation only, with no later retry.
 */
#include "frontend/ad.h"

#include "platform/services.h"
#include "platform/world.h"

namespace vm {

void Ad::on_create() {
  // A world may run without services.
  if (!world().has_services()) return;
  Services& s = world().services();
  if (!s.device().online()) return;
  s.adverts().load_interstitial();
  if (s.adverts().interstitial_ready()) s.adverts().show_interstitial();
}

}  // namespace vm
