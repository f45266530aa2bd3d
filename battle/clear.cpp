// The stage result's opening, timeline and moves, its face and its outcome picture.
#include "battle/clear.h"

#include <cmath>
#include <span>
#include <string_view>

#include "battle/battle_audio.h"
#include "battle/battle_banner.h"
#include "battle/clear_buttons.h"
#include "battle/dialog_backdrop.h"
#include "battle/result_pictures.h"
#include "battle/stop_box.h"
#include "frontend/ad.h"
#include "frontend/backspace.h"
#include "frontend/scene.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/game_services.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shop/point_menu.h"
#include "shop/reward_ads.h"
#include "state/achievements.h"
#include "state/game_access.h"

namespace vm {

namespace {

constexpr int kPictureToStory = Clear::kStoryAt - Clear::kPictureAt;   // 30
constexpr int kStoryToMove = Clear::kMoveAt - Clear::kStoryAt;         // 270
constexpr int kPictureToRetry = Clear::kMoveAt - Clear::kPictureAt;    // 300
constexpr Color kStillFallback = {20, 35, 38, 255};

bool in_hunt(const GameState& gs) { return gs.dragon_stage == 1; }

bool stage_cleared(const GameState& gs, int stage) {
  return stage >= 1 && stage <= kStageCount && gs.stg[static_cast<std::size_t>(stage)] >= 1;
}

void refuse(World& world) {
  show_message(world, 14);
  play_sound(world, snd::kRefusal);
}

void play_one(World& w, std::span<const std::string_view> lines) {
  if (!lines.empty()) play_sound(w, random(w).choose(lines));
}

// The stage-5 milestone, asked for a sign-in first when the player is not signed in. It is
// posted straight to the platform, with no network test: the caller has already made sure
// that this is the stage's first won run.
void post_stage5_milestone(World& w) {
  if (!w.has_services()) return;
  Services& s = w.services();
  GameServices& platform = s.game_services();
  if (!platform.signed_in()) platform.sign_in();
  platform.post_achievement(s.settings().text(milestone_setting(5)), 100);
}

}  // namespace

bool reward_advert_live(const World& world) { return world.exists<RewardAd>(); }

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
  const double s = gs.stage_name;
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
  const GameState& gs = game_state(*this);
  x = 360;
  y = 560;
  picture = &PictureBook::game().get(kResultBoardPicture);
  frame = in_hunt(gs) ? 1 : 0;  // the board's well for the buttons the result offers
  anim_speed = 0;
  m_still = capture_modal_still(world());
  world().suspend_all_except({this});
  pause = 1;
  world().resume_kind<Backspace>();
  // The slowing field is frozen with the battle for good, so nothing would ever end its loop:
  // it would sound on through the result and the screens after it.
  stop_field_sound(world());
  const int skin = static_cast<int>(gs.kbn_skin);
  if (gs.clear == 1) {
    ClearFace* face = world().create<ClearFace>(360, 1250);
    face->frame = skin >= 0 && skin <= 9 ? skin : 0;
    play_one(world(), snd::hero_voice(skin, snd::HeroVoice::Victory));
    set_timer(kVictoryTimer, kPictureAt);
  } else if (gs.clear == 2) {
    ClearFace* face = world().create<ClearFace>(360, 1250);
    face->frame = kDefeatedFace;
    play_one(world(), snd::hero_voice(skin, snd::HeroVoice::Defeat));
    set_timer(kDefeatTimer, kPictureAt);
  }
  save_gold(world());
  save0(world());
  save_stage(world());
  save_mate(world());
  // The result opens inside its creator's update, which goes on after this handler: a stage
  // controller adds its last progress step there and, when that step is the stage's first
  // clear, pays the first-clear reward too. The files are written once more at the start of
  // the next frame, when nothing of the battle can run any more, so the progress and the
  // reward land in one save; the stage file goes first, so no reward is ever on disk for a
  // stage the stage file calls uncleared.
  set_timer(kSaveTimer, 1);
}

void Clear::show_outcome(int picture_frame) {
  ClearImg* img = world().create<ClearImg>(360, 450);
  img->frame = picture_frame;
}

void Clear::story_step() {
  GameState& gs = game_state(*this);
  if (!in_hunt(gs)) {
    const double s = gs.stage_name;
    const int stage = std::isfinite(s) ? static_cast<int>(s) : 0;
    if (stage == s && stage >= 10 && stage <= 350 && stage % 10 == 0 && stage_cleared(gs, stage)) {
      world().create<Ad>(360, 560);
      Scene* scene = world().create<Scene>(360, 680);
      scene->page = 3 + stage / 10;
    } else if (s >= 351 && stage_cleared(gs, 351)) {
      Scene* scene = world().create<Scene>(360, 680);
      scene->page = 40;
    } else if (s == 5 && gs.stg[5] >= 1 && gs.stg[5] <= 15) {
      post_stage5_milestone(world());
    }
  }
  battle_reset(gs);
  set_timer(kMoveTimer, kStoryToMove);
}

void Clear::on_timer(int n) {
  GameState& gs = game_state(*this);
  switch (n) {
    case kSaveTimer:
      save_stage(world());
      save_gold(world());
      save0(world());
      save_mate(world());
      break;
    case kVictoryTimer:
      show_outcome(0);
      play_sound(world(), random(world()).choose(std::span<const std::string_view>(snd::kVictoryJingles)));
      set_timer(kStoryTimer, kPictureToStory);
      break;
    case kDefeatTimer:
      show_outcome(1);
      play_sound(world(), snd::kDefeatJingle);
      set_timer(kRetryTimer, kPictureToRetry);
      break;
    case kStoryTimer:
      story_step();
      break;
    case kMoveTimer:
      // A move held back by the shop's advert button is not tried again.
      if (!reward_advert_live(world())) {
        if (!in_hunt(gs)) {
          gs.slow = 0;
          remove_battle_banner(world());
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
  if (pause == 1) draw_modal_backdrop(draw, m_still.get(), kStillFallback);
  draw_self(draw);
}

void Clear::on_destroy() { m_still.reset(); }

void ClearFace::on_create() {
  picture = &PictureBook::game().get(kResultFacesPicture);
  anim_speed = 0;
  up = 0;
}

void ClearFace::on_update() {
  if (up != 0) return;
  y -= 50;
  if (y <= kStopY) {
    y = kStopY;
    up = 1;
  }
}

void ClearImg::on_create() {
  picture = &PictureBook::game().get(kResultWordsPicture);
  anim_speed = 0;
  step = 0;
  remove_every(world(), ClearFace::info());
}

void ClearImg::on_update() {
  if (step < 50) step += 1;
  if (step != kButtonsAt) return;
  world().create<PointMenu>(360, 750);
  world().create<ClearBtnMenu>(250, 655);
  if (!in_hunt(game_state(*this))) {
    world().create<ClearBtnRe>(360, 655);
    world().create<ClearBtnNext>(470, 655);
  }
}

}  // namespace vm
