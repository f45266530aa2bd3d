// The stage result's opening, timers and moves, and its outcome picture.
#include "battle/clear.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "battle/clear_buttons.h"
#include "battle/dialog_backdrop.h"
#include "battle/result_pictures.h"
#include "frontend/ad.h"
#include "frontend/backspace.h"
#include "frontend/scene.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "shop/point_menu.h"
#include "shop/reward_ads.h"
#include "state/game_access.h"
#include "state/services_achievement_platform.h"

namespace vm {
namespace {

constexpr int kOpeningToPicture = 45;
constexpr int kPictureToStory = 30;
constexpr int kStoryToMove = 270;
constexpr int kPictureToRetry = 300;
constexpr Color kStillFallback = {20, 35, 38, 255};

bool in_hunt(const GameState& gs) { return gs.dragon_stage == 1; }

// One line of the worn skin's set for the situation, each equally likely.
void play_voice(World& world, snd::HeroVoice situation) {
  const GameState& gs = game_state(world);
  int skin = std::isfinite(gs.kbn_skin) ? static_cast<int>(std::clamp(gs.kbn_skin, -1.0, 100.0)) : 0;
  std::span<const std::string_view> lines = snd::hero_voice(skin, situation);
  if (!lines.empty()) play_sound(world, random(world).choose(lines));
}

// The shop's Zek advert button, when it is live, holds the timed move back.
bool reward_advert_live(const World& world) { return world.exists<RewardAd>(); }

bool stage_cleared(const GameState& gs, int stage) {
  return stage >= 1 && stage <= kStageCount && gs.stg[static_cast<std::size_t>(stage)] >= 1;
}

void refuse(World& world) {
  show_message(world, 14);
  play_sound(world, snd::kRefusal);
}

// 75 frames into a campaign result: a won tenth stage hands over to its chapter's story page
// (with the interstitial), the won final stage to the ending; the first win of stage 5 posts
// its milestone. The story page suspends the result for good.
void story_step(World& world) {
  GameState& gs = game_state(world);
  const double s = gs.stage_name;
  if (!std::isfinite(s)) return;
  if (s >= 351) {
    if (stage_cleared(gs, 351)) world.create<Scene>(360, 680)->page = 40;
    return;
  }
  if (s < 1 || s != std::floor(s)) return;
  const int stage = static_cast<int>(s);
  if (stage % 10 == 0 && stage_cleared(gs, stage)) {
    world.create<Ad>(360, 560);
    world.create<Scene>(360, 680)->page = 3 + stage / 10;
  }
  const double progress = gs.stg[5];
  if (stage == 5 && progress >= 1 && progress <= 15 && world.has_services()) {
    Services& services = world.services();
    if (!services.game_services().signed_in()) services.game_services().sign_in();
    ServicesAchievementPlatform platform(services);
    post_milestone(gs, platform, 5);
  }
}

}  // namespace

void battle_reset(GameState& gs) {
  gs.slow = 0;
  gs.kb_hp = gs.kb_hpmax;
  gs.kb_mana = gs.kb_mana_tt;
  gs.kb_mushquantity = 0;
  gs.nexus = gs.nexus_max;
  gs.clear = 0;
}

bool next_stage_rule(World& world) {
  GameState& gs = game_state(world);
  double s = gs.stage_name;
  if (!std::isfinite(s) || s < 1) return false;
  if (s >= 351) {
    play_sound(world, snd::kCancel);
    world.open_screen(stage_select_screen_name(8));
    return true;
  }
  const int stage = static_cast<int>(s);
  if (stage != s) return false;
  if (!stage_cleared(gs, stage)) {
    refuse(world);
    return false;
  }
  if (stage % 10 == 0) {
    play_sound(world, snd::kCancel);
    world.open_screen(stage_select_screen_name((stage + 49) / 50));
    return true;
  }
  gs.stage_name = stage + 1;
  world.restart_screen();
  return true;
}

void Clear::on_create() {
  GameState& gs = game_state(*this);
  x = 360;
  y = 560;
  picture = &PictureBook::game().get(kResultBoardPicture);
  m_still = world().capture_still();
  world().suspend_all_except({this});
  pause = 1;
  world().resume_kind<Backspace>();
  if (gs.clear == 1) {
    play_voice(world(), snd::HeroVoice::Victory);
    set_timer(kVictoryTimer, kOpeningToPicture);
  } else if (gs.clear == 2) {
    play_voice(world(), snd::HeroVoice::Defeat);
    set_timer(kDefeatTimer, kOpeningToPicture);
  }
  save_gold(world());
  save0(world());
  save_stage(world());
  save_mate(world());
}

void Clear::on_timer(int n) {
  GameState& gs = game_state(*this);
  switch (n) {
    case kVictoryTimer: {
      ClearImg* img = world().create<ClearImg>(360, 450);
      img->frame = 0;
      play_sound(world(), random(world()).choose(std::span<const std::string_view>(snd::kVictoryJingles)));
      set_timer(kStoryTimer, kPictureToStory);
      break;
    }
    case kDefeatTimer: {
      ClearImg* img = world().create<ClearImg>(360, 450);
      img->frame = 1;
      play_sound(world(), snd::kDefeatJingle);
      set_timer(kRetryTimer, kPictureToRetry);
      break;
    }
    case kStoryTimer:
      if (!in_hunt(gs)) story_step(world());
      battle_reset(gs);
      set_timer(kMoveTimer, kStoryToMove);
      break;
    case kMoveTimer:
      if (!reward_advert_live(world())) {
        if (!in_hunt(gs)) {
          gs.slow = 0;
          if (world().has_services()) world().services().adverts().remove_banner();
          next_stage_rule(world());
        }
        battle_reset(gs);
      }
      save_gold(world());
      break;
    case kRetryTimer:
      if (!reward_advert_live(world())) {
        world().restart_screen();
        battle_reset(gs);
      }
      save_gold(world());
      break;
    default:
      break;
  }
}

void Clear::on_draw(Draw& draw) {
  if (pause == 1) draw_still_or_fallback(draw, m_still.get(), kStillFallback);
  draw_self(draw);
}

void Clear::on_destroy() { m_still.reset(); }

void ClearImg::on_create() {
  picture = &PictureBook::game().get(kResultWordsPicture);
  anim_speed = 0;
  step = 0;
}

void ClearImg::on_update() {
  if (step < 50) step += 1;
  if (step != kButtonsAt) return;
  world().create<PointMenu>(360, 750);
  world().create<ClearBtnMenu>(250, 655);
  if (game_state(*this).dragon_stage != 1) {
    world().create<ClearBtnRe>(360, 655);
    world().create<ClearBtnNext>(470, 655);
  }
}

}  // namespace vm
