// The backdrop of a question dialog or gift box: at its creation it takes a still picture of
// the screen as last drawn; every frame it draws that picture over the whole canvas (or,
// when the platform has dropped it, a full-screen rounded rectangle in the fallback colour),
// dimmed, then its own box picture; its removal releases the picture. It covers the screen:
// what it draws over takes no touch while it stands (docs/architecture.md), so only what is
// drawn in front of it (its buttons, a notice) answers a tap, also after a Yes that lets the
// screen run on beneath the dialog. Each dialog kind derives from it and adds what it
// suspends, its buttons and its code.
//
// The dimming is the one rule of every modal panel of the game: the question dialogs and
// gift boxes here, the pause panel, the stage result and the help panel all open over the
// screen behind them darkened by kModalDim, through draw_modal_backdrop (over a still
// picture taken dimmed by capture_modal_still) or dim_behind_modal (over a live screen).
#pragma once

#include <memory>

#include "platform/color.h"
#include "platform/draw.h"
#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class World;

class DialogBackdrop : public Kind<DialogBackdrop> {
 public:
  static constexpr std::string_view kName = "DialogBackdrop";
  static constexpr int kDepth = depth::kDialog;

  DialogBackdrop() { covers_screen = true; }

  Color fallback = {20, 35, 38, 255};
  bool takes_still = true;  // the advert-reward box draws the rectangle always

  void on_create() override;
  void on_draw(Draw& draw) override;
  void on_destroy() override;

 protected:
  void take_still();

 private:
  std::shared_ptr<Still> m_still;
};

// How much of the light of the screen behind a modal panel is taken away.
inline constexpr double kModalDim = 0.45;

// The still picture a modal panel stands on: the screen as last drawn, dimmed once as it is
// taken, so that drawing it costs one copy a frame.
std::shared_ptr<Still> capture_modal_still(World& world);

// Darkens the whole canvas as it stands, as behind every modal panel.
void dim_behind_modal(Draw& draw);

// The screen behind a modal panel: `still` (from capture_modal_still) over the canvas, or
// the full-screen fallback rectangle, dimmed, when it is gone.
void draw_modal_backdrop(Draw& draw, const Still* still, Color fallback);

}  // namespace vm
