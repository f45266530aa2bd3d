// The stage result. Clear is created by a stage or hunt controller on the fifteenth frame of
// its outcome (or by the body line when the hero's death ends a hunt), with `clear` already 1
// (won) or 2 (lost). Its creation freezes the battle as a still picture and suspends every
// other entity but the back-key entity for the rest of the screen; the hero's face rises;
// the four progress files are written then and once more when the outcome frame that opened
// the result is over, so that the controller's last progress step and a first-clear reward
// paid on that frame reach the files in the same save. 45 frames in, ClearImg shows the outcome, and 44 frames
// after that the result's buttons appear; after a chapter's tenth stage or the final stage a
// story page takes over at frame 75 instead; 345 frames in, the result moves on by itself
// (the next stage after a won campaign stage, a retry after a defeat) unless the shop's
// advert button is live then.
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
                       kRetryTimer = 4, kSaveTimer = 5;
  static constexpr int kPictureAt = 45, kStoryAt = 75, kMoveAt = 345;

  int pause = 0;  // 1 once the opening has suspended the screen

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
  void on_destroy() override;

 private:
  void show_outcome(int picture_frame);
  void story_step();
  std::shared_ptr<Still> m_still;
};

// The hero's face, rising 50 px a frame from (360, 1250) until it stands at y 450.
class ClearFace final : public Kind<ClearFace> {
 public:
  static constexpr std::string_view kName = "ClearFace";
  static constexpr int kDepth = depth::kPanelControl;
  static constexpr double kStopY = 450;

  int up = 0;  // 1 once it has arrived

  void on_create() override;
  void on_update() override;
};

// The outcome picture: frame 0 victory, frame 1 defeat (set by its creator). It counts its
// frames in `step` up to 50 and on the 45th creates the shop button and the result's buttons.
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

// Whether the shop's Zek advert button is live (present and not suspended).
bool reward_advert_live(const World& world);

}  // namespace vm
