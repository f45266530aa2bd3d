// The backdrop of a question dialog or gift box: at its creation it takes a still picture of
// the screen as last drawn; every frame it draws that picture over the whole canvas (or,
// when the platform has dropped it, a full-screen rounded rectangle in the fallback colour),
// then its own box picture; its removal releases the picture. It covers the screen: what it
// draws over takes no touch while it stands (docs/architecture.md), so only what is drawn in
// front of it (its buttons, a notice) answers a tap, also after a Yes that lets the screen
// run on beneath the dialog. Each dialog kind derives from it and adds what it suspends, its
// buttons and its code.
#pragma once

#include <memory>

#include "platform/color.h"
#include "platform/draw.h"
#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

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

// Draws `still` over the canvas, or the full-screen fallback rectangle when it is gone.
void draw_still_or_fallback(Draw& draw, const Still* still, Color fallback);

}  // namespace vm
