// StageController: one play of a campaign stage. Each chapter's controller kind (Stage1 ..
// Stage36, waves/stage_kinds.h) is this class with its chapter number; the stage itself comes
// from the chapter's wave data through StageSchedule. Created when its battle screen opens
// (after `stage_name` is set), it sets the nexus lives, counts the frames of the play, writes
// the monster level, spawns the stage's monsters, decides win or loss, pays the first-clear
// reward and creates the stage result on the fifteenth frame of the outcome. The rules of the
// frame are in docs/wave_data.md; the battle screens that hold it in docs/battle_screens.md.
#pragma once

#include <array>
#include <optional>

#include "game/depth.h"
#include "platform/entity.h"
#include "state/monster_table.h"
#include "waves/monster_spawn.h"
#include "waves/wave_schedule.h"

namespace vm::waves {

class StageController : public Kind<StageController> {
 public:
  static constexpr std::string_view kName = "StageController";
  // In front of the battle display, whose frame holds the time bar.
  static constexpr int kDepth = depth::kDisplay - 5;
  static constexpr int kOutcomeFrames = 15;
  static constexpr int kLives = 3;

  int step = 0;             // frame of the play: 1 on the first update
  int step_draw_delay = 0;  // outcome countdown: the result opens when it reaches 0
  int alltime = 0;          // the spawn window A of the stage played
  int time_max = 0;         // the time bar's full length (A)
  int time_real = 0;        // frames left on the time bar; stops at -1
  double time_w = 0, time_h = 0;  // full size of the bar's fill
  int mon = 0;              // the pool pick of this frame (chapters with a pool)
  // The controller's copy of the kind table's walking speeds, indexed by kind 1..53.
  std::array<double, kCampaignKinds + 1> monsp{};
  // The 53 wave slots: slots[n] is slot n's kind (`mon<n>`) and speed (`mon<n>_sp`).
  std::array<WaveSlot, kCampaignKinds + 1> slots{};

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

  // The chapter this controller runs (1 to 36).
  virtual int chapter() const { return 0; }
  // The schedule of the stage being played (the stage `stage_name` named at the last update).
  const StageSchedule& schedule() const { return *m_schedule; }

 private:
  // The stage that `stage_name` names, as a whole number (0 for anything else).
  int stage_named() const;
  void take_stage(int stage);
  void spawn(const Spawn& s);
  void win_test();
  void loss_test();
  void outcome_frame(int outcome);

  std::optional<StageSchedule> m_schedule;
  MonsterKindSet m_clear_kinds;
};

}  // namespace vm::waves
