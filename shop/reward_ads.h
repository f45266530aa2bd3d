// The shop's rewarded adverts: RewardAd (Zek, by the player's progress tier) and RewardAd1
// (ten of every material). A release on a ready button holds the back key and starts the
// advert; the service's answer 402 reaches RewardAd, which opens the reward box ShopBox,
// whose OK ShopOk pays the reward at once and, released, closes the box, gives the shop and
// the back key back and writes the currency and materials files. On iOS, IosAdGuard pauses
// every sound and the shop while the advert plays.
#pragma once

#include <string>

#include "platform/device.h"
#include "shop/shop_controls.h"

namespace vm {

class Settings;

// The advert service's game identifier for a system: iOS has its own setting.
std::string rewarded_game_id(const Settings& settings, OsKind os);
// ... for the running system.
std::string rewarded_game_id(World& w);

class AdButton : public Kind<AdButton, ShopControl> {
 public:
  static constexpr std::string_view kName = "AdButton";
  double ready = 0;  // 1 while the service has an advert to show

  void on_create() override;
  void on_update() override;

 protected:
  void act() override;
  virtual int ready_face() const = 0;
  virtual int waiting_face() const = 0;
  virtual double reward() const = 0;  // what `ad_reward` is set to
  void refresh();
};

class RewardAd final : public Kind<RewardAd, AdButton> {
 public:
  static constexpr std::string_view kName = "RewardAd";
  void on_create() override;
  void on_update() override;
  void on_draw(Draw& d) override;
  void on_reward_answer(int type) override;

 protected:
  int ready_face() const override { return 0; }
  int waiting_face() const override { return 2; }
  double reward() const override { return 0; }
};

class RewardAd1 final : public Kind<RewardAd1, AdButton> {
 public:
  static constexpr std::string_view kName = "RewardAd1";
  void on_draw(Draw& d) override;

 protected:
  int ready_face() const override { return 4; }
  int waiting_face() const override { return 5; }
  double reward() const override { return 1; }
};

class IosAdGuard final : public Kind<IosAdGuard> {
 public:
  static constexpr std::string_view kName = "IosAdGuard";
  void on_create() override;
  void on_destroy() override;
  void on_draw(Draw&) override {}
};

class ShopBox final : public Kind<ShopBox, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "ShopBox";
  void on_create() override;
};

class ShopOk final : public Kind<ShopOk, ShopOkButton> {
 public:
  static constexpr std::string_view kName = "ShopOk";
  double amount = 0;  // the Zek granted, for display
  double reward = 0;  // ad_reward as the box opened
  void on_create() override;
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

// Pays the reward of the last started advert: Zek by tier (answered) or ten of every
// material (answers 0).
double pay_advert_reward(World& w);

}  // namespace vm
