// The interstitial request.
#include "frontend/ad.h"

#include "platform/services.h"
#include "platform/world.h"

namespace vm {

void Ad::on_create() {
  if (!world().has_services() || !world().services().device().online()) return;
  Adverts& ads = world().services().adverts();
  ads.load_interstitial();
  if (ads.interstitial_ready()) ads.show_interstitial();
}

}  // namespace vm
