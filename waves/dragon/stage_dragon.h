// StageDragon: the hunt controller on DragonScreen, in the place a chapter's controller holds
// on a stage's battle screen. It sets the nexus lives, opens the banner and the hunt's bar,
// marks the hunt running (`dragon_stage`), sends the dragon of the turn in on frame 1 and then
// watches it: the hunt is won when the dragon has been killed and is gone by frame 1800, and
// lost when it is still there after frame 1800 or left the field without being killed. The
// outcome lasts 15 frames. On a win's first frame the kill is granted (count, level, buffs),
// so the buffs run through the 14 frames before the result saves them; on the fifteenth the
// stage result opens and saves, and then the hunt pays and shows its reward line. When the
// hero's death opens a defeat inside a win's countdown, the grant stays and nothing is paid.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"
#include "waves/monster_spawn.h"

namespace vm::waves {

class StageDragon final : public Kind<StageDragon> {
 public:
  static constexpr std::string_view kName = "StageDragon";
  // In front of the battle display, whose frame holds the time bar.
  static constexpr int kDepth = depth::kDisplay - 5;
  static constexpr int kOutcomeFrames = 15;
  static constexpr int kFirstTest = 11;  // the win test runs on frames 11 to the window's end
  static constexpr double kEntryX = 360, kEntryY = 0, kEntrySpeed = 2;

  int step = 0;
  int step_draw_delay = 0;
  int alltime = 0;
  int time_max = 0;
  int time_real = 0;
  double time_w = 0, time_h = 0;

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

  // 0 while the hunt runs, then 1 won or 2 lost for the rest of the screen.
  int outcome() const { return m_outcome; }
  Handle dragon() const { return m_dragon; }

 private:
  void watch_dragon();
  void settle();

  int m_outcome = 0;
  Handle m_dragon;
  bool m_killed = false;  // the dragon took its killing hit
  MonsterKindSet m_dragons;
};

}  // namespace vm::waves
