// The stage result. Clear is created by a stage or hunt controller on the fifteenth frame of
// its outcome (or by the body line when the hero's death ends a hunt), with `clear` already 1
// (won) or 2 (lost). Its creation freezes the battle as a still picture, suspends every other
// entity but the back-key entity, and writes the four progress files; 45 frames later
// ClearImg shows the outcome, whose buttons come 44 frames after that; 345 frames after the
// opening the result moves on by itself (the next stage after a won campaign stage, a retry
// after a defeat) unless the shop's advert button holds it back.
//
// Built here so far: the opening, the voices and jingles, the outcome picture, the story
// step (the chapter's story page with its advert, the ending, the stage-5 milestone), the
// buttons and the shop button, the battle reset and the timed moves. The rising face joins
// with the rest of the result.
#pragma once

#include <memory>

#include "game/depth.h"
#include "platform/draw.h"
#include "platform/entity.h"
#include "state/game_state.h"

namespace vm {

class Clear final : public Kind<Clear> {
 public:
  static constexpr std::string_view kName = "Clear";
  static constexpr int kDepth = depth::kPanel;
  // Timers, by role.
  static constexpr int kVictoryTimer = 0, kDefeatTimer = 1, kStoryTimer = 2, kMoveTimer = 3,
                       kRetryTimer = 4;

  int pause = 0;  // 1 once the opening has suspended the screen

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
  void on_destroy() override;

 private:
  std::shared_ptr<Still> m_still;
};

// The outcome picture: frame 0 victory, frame 1 defeat (set by its creator). It counts its
// frames in `step` up to 50 and on the 45th creates the result's buttons.
class ClearImg final : public Kind<ClearImg> {
 public:
  static constexpr std::string_view kName = "ClearImg";
  static constexpr int kDepth = depth::kPanel - 10;  // over the board, under the buttons
  static constexpr int kButtonsAt = 45;

  int step = 0;

  void on_create() override;
  void on_update() override;
};

// Applied at every way out of a finished or abandoned run: slow off, full health and mana,
// no trap charges, full nexus lives, `clear` 0.
void battle_reset(GameState& gs);

// The next-stage rule on `stage_name`, used by the timed move and the next button. Answers
// whether it opened or restarted a screen; a refusal shows message 14 with the refusal sound.
bool next_stage_rule(World& world);

}  // namespace vm
