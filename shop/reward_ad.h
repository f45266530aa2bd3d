// RewardAd: the shop's Zek advert button at (150, 1160). It exists from the shop's opening
// until its close button removes it; the shop's question dialogs and its advert reward box
// suspend it while they show. The stage result holds its timed move back while one is live.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class RewardAd final : public Kind<RewardAd> {
 public:
  static constexpr std::string_view kName = "RewardAd";
  static constexpr int kDepth = depth::kPanelControl;
};

}  // namespace vm
