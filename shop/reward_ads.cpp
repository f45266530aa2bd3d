/*
 * Turns the readiness the advert service reports into the buttons' faces, and a finished advert
 * into a payment. The choice of reward travels through `ad_reward` in the game state: act() sets
 * it before the advert starts, and ShopOk's creation reads it when it pays through
 * pay_advert_reward(). RewardAd handles the answer even after RewardAd1's advert, so that state is
 * what tells the two rewards apart. The back key is suspended in act() and resumed in
 * ShopOk::act().
 */
#include "shop/reward_ads.h"

#include <array>

#include "game/sounds.h"
#include "platform/adverts.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shop/mimbo.h"
#include "shop/shop_cover.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/shop_voices.h"
#include "state/game_access.h"

namespace vm {

namespace {

bool on_ios(World& w) { return w.has_services() && w.services().device().os() == OsKind::Ios; }

bool advert_ready(World& w) { return w.has_services() && w.services().adverts().rewarded_ready(); }

}  // namespace

std::string rewarded_game_id(const Settings& settings, OsKind os) {
  return settings.text(os == OsKind::Ios ? "rewarded_game_id_ios" : "rewarded_game_id");
}

// Reads the services unchecked, so a caller has to test has_services() first, as
// RewardAd::on_update() does.
std::string rewarded_game_id(World& w) {
  return rewarded_game_id(w.services().settings(), w.services().device().os());
}

// ---- the buttons ----

void AdButton::on_create() {
  picture = &PictureBook::game().get("shop_reward_ads");
  shrinks = false;
  pressed_face = -1;
  refresh();
  armed = false;
  World& w = world();
  save0(w);
  save_mate(w);
  save_gold(w);
}

// For RewardAd this gives face 0 or 2, for RewardAd1 face 4 or 5; a world without services counts
// as not ready.
void AdButton::refresh() {
  ready = advert_ready(world()) ? 1 : 0;
  set_face(ready == 1 ? ready_face() : waiting_face());
}

// The readiness face is set after the frame's touches, so no pressed look shows.
void AdButton::on_update() { refresh(); }

void AdButton::act() {
  World& w = world();
  // Readiness may have changed since the last update, so it is read again; a refusal leaves the
  // back key and `ad_reward` untouched.
  refresh();
  if (ready != 1) return;
  suspend_back_key(w);
  game_state(w).ad_reward = reward();
  if (on_ios(w)) w.create<IosAdGuard>(0, 0);
  w.services().adverts().show_rewarded();
}

void RewardAd::on_create() {
  game_state(*this).ad_reward = 0;
  AdButton::on_create();
}

void RewardAd::on_update() {
  // The service gets its identifier before the parent's update asks whether an advert is ready.
  if (world().has_services()) world().services().adverts().init_rewarded(rewarded_game_id(world()));
  AdButton::on_update();
}

void RewardAd::on_draw(Draw& d) {
  using namespace shop;
  text(d, x + 100, y, "Watch the ad and#reward the Zek!", style(FontRole::Small, kWhite, HAlign::Left, VAlign::Middle));
  if (ready == 1) text(d, x + 100, y + 50, "Watch Ads.", style(FontRole::Small, kYellow, HAlign::Left, VAlign::Middle));
  else text(d, x + 100, y + 50, "No Ads.", style(FontRole::Small, kGrey, HAlign::Left, VAlign::Middle));
  draw_self(d);
}

void RewardAd::on_reward_answer(int type) {
  if (type != Adverts::kRewardFinished) return;
  World& w = world();
  w.create<ShopBox>(360, 560);
  if (on_ios(w)) remove_all<IosAdGuard>(w);
}

void RewardAd1::on_draw(Draw& d) {
  using namespace shop;
  if (ready == 1) text(d, x, y + 65, "All Material +10", style(FontRole::Small, kYellow, HAlign::Center, VAlign::Middle));
  else text(d, x, y + 65, "No Ads.", style(FontRole::Small, kGrey, HAlign::Center, VAlign::Middle));
  draw_self(d);
}

// ---- the iOS guard ----

void IosAdGuard::on_create() {
  World& w = world();
  if (w.has_services()) w.services().audio().pause_all();
  suspend_shop_controls(w);
  // RewardAd and RewardAd1 are ShopControls, so the call above suspends them too; waking them has
  // to come second.
  w.resume_kind<RewardAd>();
  w.resume_kind<RewardAd1>();
}

void IosAdGuard::on_destroy() {
  if (world().has_services()) world().services().audio().resume_all();
}

// ---- the reward box ----

double pay_advert_reward(World& w) {
  GameState& gs = game_state(w);
  // 1 pays materials; 0, the other value these buttons set, pays Zek. `ad_reward` is not cleared
  // here, so a second call would pay again.
  if (gs.ad_reward == 1) {
    for (const shop::MaterialSetDef& set : shop::material_sets())
      for (shop::Field f : set.counts) gs.*f += shop::kMaterialReward;
    return 0;
  }
  const std::array<int, 4> values = shop::reward_values(shop::reward_tier(gs));
  // One of the tier's four amounts is drawn, and `zek` and `tot_zek` rise by the same figure.
  const double amount = values[static_cast<std::size_t>(random(w).integer(0, 3))];
  gs.zek += amount;
  gs.tot_zek += amount;
  return amount;
}

void ShopBox::on_create() {
  x = 360;
  y = 560;
  takes_still = false;  // the reward box always draws the plain backdrop
  ShopDialogBox::on_create();
  show("shop_tall_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  // Creating the OK is what pays. It is a dialog button and not a ShopControl, so the suspension
  // above does not reach it.
  w.create<ShopOk>(360, 710);
  play_sound(w, snd::kSelect);
}

void ShopOk::on_create() {
  ShopOkButton::on_create();
  reward = game_state(*this).ad_reward;
  amount = pay_advert_reward(world());
  // The reward is written as it is paid: a game that ends before the OK keeps what the
  // player watched the advert for.
  save_gold(world());
  save_mate(world());
}

void ShopOk::on_draw(Draw& d) {
  using namespace shop;
  draw_result_face(d, static_cast<int>(game_state(*this).kbn_skin), 360, 460);
  if (reward == 1) {
    text(d, 360, 620, "all Material + 10", style(FontRole::Story, kTan, HAlign::Center, VAlign::Middle));
  } else {
    currency_icon(d, Currency::Zek, 300, 650, 48);
    text(d, 360, 590, "Reward Zek.", style(FontRole::Story, kTan, HAlign::Center, VAlign::Middle));
    text(d, 380, 640, shown(amount), style(FontRole::Story, kTan, HAlign::Center, VAlign::Middle));
    text(d, 360, 750, "Higher tiers give you more Zek.#(Max 13)", style(FontRole::Small, kWhite, HAlign::Center));
  }
  draw_self(d);
}

void ShopOk::act() {
  World& w = world();
  play_sound(w, shop::hero_victory_voice(static_cast<int>(game_state(w).kbn_skin), random(w)));
  // The reward box goes first so that it does not count as open below. If another dialog still
  // stands, the shop controls stay suspended.
  remove_all<ShopBox>(w);
  if (!other_dialog_open(w, *this)) resume_shop_controls(w);
  resume_back_key(w);
  destroy();
  save_gold(w);
  save_mate(w);
}

}  // namespace vm
