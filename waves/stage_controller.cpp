// The stage controller model: creation, the per-frame update (frame count, time bar, wave
// slots, monster level, pool pick, the stage block with its spawn rows and win test, the loss
// test) and the time bar.
#include "waves/stage_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/clear.h"
#include "battle/clear_buttons.h"
#include "battle/commission.h"
#include "battle/start_banner.h"
#include "platform/log.h"
#include "state/game_access.h"
#include "waves/chapter_book.h"
#include "waves/time_bar.h"

namespace vm::waves {
namespace {

// The final stage's level as a whole number of won runs. A saved value play cannot reach
// (below 0, not a number, beyond a million wins) is read as the nearest one it can.
int final_level(double devil) {
  constexpr double kMost = 1'000'000;
  if (!(devil >= 0)) return 0;
  return static_cast<int>(std::min(std::floor(devil), kMost));
}

const ChapterData& empty_chapter() {
  static const ChapterData none;
  return none;
}

}  // namespace

int StageController::stage_named() const {
  double s = game_state(*this).stage_name;
  if (!std::isfinite(s) || s < 1 || s > kFinalStage || s != std::floor(s)) return 0;
  return static_cast<int>(s);
}

void StageController::take_stage(int stage) {
  const ChapterData* data = chapter_data(chapter());
  if (!data) log::error(std::string(kind_name()) + ": chapter " + std::to_string(chapter()) + " has no wave data");
  m_schedule.emplace(data ? *data : empty_chapter(), stage);
  if (!m_schedule->known())
    log::warn(std::string(kind_name()) + ": stage " + std::to_string(stage) +
              " is not one of its chapter's; back to the select page");
  std::span<const int> kinds = m_schedule->clear_kinds();
  m_clear_kinds.assign({kinds.begin(), kinds.end()});
}

void StageController::on_create() {
  GameState& gs = game_state(*this);
  // The kind table's copy; of it the controller keeps only the walking speeds.
  for (int k = 1; k <= kCampaignKinds; ++k)
    monsp[static_cast<std::size_t>(k)] = monster0(k, gs, random(world())).monsp;
  slots = monster_list();
  gs.nexus_max = kLives;
  gs.nexus = gs.nexus_max;
  step = 0;
  step_draw_delay = kOutcomeFrames;
  world().create<Start>(x, y);
  Size gauge = health_gauge_size();
  time_w = gauge.w;
  time_h = gauge.h;
  alltime = 0;
  time_max = alltime;
  take_stage(stage_named());
  time_real = m_schedule->bar_start();
}

void StageController::on_update() {
  GameState& gs = game_state(*this);
  if (int stage = stage_named(); stage != m_schedule->stage()) take_stage(stage);
  if (!m_schedule->known()) {
    // Nothing of the chapter to play: no outcome to claim and nothing to record, so the
    // player is taken back to the select page, the way the menu button leaves a battle.
    leave_battle_for_select(world());
    return;
  }
  step += 1;
  if (time_real >= 0) time_real -= 1;
  // monster_list: the slots' kinds, with the speeds of this controller's copy (the same
  // values every frame; the names were set at creation).
  const auto& list = monster_list();
  for (int n = 1; n <= kCampaignKinds; ++n) {
    auto i = static_cast<std::size_t>(n);
    slots[i].kind = list[i].kind;
    slots[i].speed = monsp[static_cast<std::size_t>(list[i].kind)];
  }
  gs.monlv = m_schedule->monster_level(final_level(gs.devil));
  // The pool pick and every spawn's place are drawn here, in the schedule's order.
  FrameSpawns frame = m_schedule->frame(step, random(world()));
  if (frame.pool_pick) mon = *frame.pool_pick;

  // The stage block.
  alltime = m_schedule->window();
  time_max = alltime;
  for (const Spawn& s : frame.spawns) spawn(s);
  if (m_schedule->win_test_due(step)) win_test();
  loss_test();
}

void StageController::spawn(const Spawn& s) {
  Entity* m = spawn_monster(world(), s.kind, s.x, s.y);
  if (!m || !m->alive()) return;
  m->direction = kSpawnDirection;
  m->speed = slots[static_cast<std::size_t>(slot_of_kind(s.speed_kind))].speed;
}

void StageController::outcome_frame(int outcome) {
  game_state(*this).clear = outcome;
  step_draw_delay -= 1;
  if (step_draw_delay == 0) world().create<Clear>(0, 0);
}

void StageController::win_test() {
  GameState& gs = game_state(*this);
  if (gs.nexus <= 0 || m_clear_kinds.any_exists(world())) return;
  outcome_frame(1);
  if (m_schedule->level_rise_at() && step_draw_delay == *m_schedule->level_rise_at()) gs.devil += 1;
  double& progress = gs.stg[static_cast<std::size_t>(m_schedule->stage())];
  progress += 1;
  if (progress == 1) {
    const StageReward& r = m_schedule->reward();
    gs.zek += r.grant.zek;
    gs.gold += r.grant.gold;
    gs.zek_draw = r.shown.zek;
    gs.gold_draw = r.shown.gold;
    world().create<Commission>(x, y);
    gs.tot_zek += r.totals.zek;
    gs.tot_gold += r.totals.gold;
  }
}

void StageController::loss_test() {
  if (game_state(*this).nexus <= 0) outcome_frame(2);
}

void StageController::on_draw(Draw& draw) { draw_time_bar(draw, time_w, time_h, time_real, time_max); }

}  // namespace vm::waves
