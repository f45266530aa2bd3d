// The quit dialog: the backdrop Gameend over a still picture of the screen, a monster of the
// current chapter (or of a random one away from battle) with its taunt, and the question.
// Yes saves the four main files and ends the game 30 frames later (on iOS it closes the
// dialog instead); No saves and closes. Closing resumes every suspended entity and, on a
// chapter battle screen, closes what the battle had open over the field (quit_rules.h).
#pragma once

#include <array>
#include <vector>

#include "battle/dialog_backdrop.h"
#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

struct PictureDef;

inline constexpr double kQuitDialogX = 360, kQuitDialogY = 560;
inline constexpr double kQuitYesX = 260, kQuitNoX = 460, kQuitButtonY = 720;
inline constexpr int kQuitDelayFrames = 30;

class Gameend final : public Kind<Gameend, DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "Gameend";

  void on_create() override;

  // The entities that were already suspended when the dialog opened.
  const std::vector<Handle>& suspended_before() const { return m_suspended_before; }

 private:
  std::vector<Handle> m_suspended_before;
};

// One picture of the `goodbye` table.
struct GoodbyePicture {
  const PictureDef* picture = nullptr;
  int frame = 0;
};

// The `goodbye` picture of chapter 1 to 36: the battle's idle picture of the monster the
// chapter brings in once the book holds it, else the dialog's own portrait; the final boss (36)
// always shows the portrait, which is none of its battle poses.
GoodbyePicture goodbye_picture(int chapter);
// Draws `g` centred on x 360 and standing on y 660, as the quit dialog and the store thanks show it.
void draw_goodbye(Draw& d, const GoodbyePicture& g);

class GameYes final : public Kind<GameYes, GuardedButton> {
 public:
  static constexpr std::string_view kName = "GameYes";
  static constexpr int kDepth = depth::kDialogButton;

  int random_chapter = 1;  // 1 to 35, picked at the opening
  int stage_chapter = 0;   // the chapter of `stage_name`: 1 to 35, 36 for the final stage, else 0
  std::array<GoodbyePicture, 37> goodbye{};  // index = chapter, 1 to 36

  void on_create() override;
  void on_draw(Draw& draw) override;
  void on_timer(int n) override;

  // The chapter whose monster and line the dialog shows.
  int shown_chapter() const;

 protected:
  void pressed() override;
  void act() override;
};

class GameNo final : public Kind<GameNo, GuardedButton> {
 public:
  static constexpr std::string_view kName = "GameNo";
  static constexpr int kDepth = depth::kDialogButton;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

// The chapter of a stage number: c for 10c-9 to 10c (c 1 to 35), 36 above 350, else 0.
int chapter_of_stage(double stage_name);

// Closes the dialog: resumes every suspended entity, closes the battle's layers on a
// chapter battle screen, and removes Gameend, GameYes and GameNo.
void close_quit_dialog(World& w);

}  // namespace vm
