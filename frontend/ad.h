// Ad: the interstitial advert after a chapter's tenth stage. The stage result creates it just
// before the chapter's story page; on its creation, when the device is online, it asks the
// interstitial service to load an advert and shows one at once if one is ready (the one
// loaded at the legal notice, normally). Offline it shows nothing. The story page suspends
// it; it ends with its screen.
#pragma once

#include "platform/entity.h"

namespace vm {

class Ad final : public Kind<Ad> {
 public:
  static constexpr std::string_view kName = "Ad";

  void on_create() override;
  void on_draw(Draw&) override {}
};

}  // namespace vm
