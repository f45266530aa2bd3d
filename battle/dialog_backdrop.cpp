/*
 * Keeps a darkened picture of the screen behind a modal panel: captured at creation, drawn each
 * frame, released on destruction.
 */
#include "battle/dialog_backdrop.h"

#include "platform/world.h"

namespace vm {

std::shared_ptr<Still> capture_modal_still(World& world) { return world.capture_still(kModalDim); }

void dim_behind_modal(Draw& draw) { draw.fill_rect({0, 0, 720, 1280}, kBlack, kModalDim); }

void draw_modal_backdrop(Draw& draw, const Still* still, Color fallback) {
  // A null still or a failed draw falls through to the rectangle; returning here avoids dimming
  // twice.
  if (still && draw.draw_still(still)) return;  // dimmed when it was taken
  draw.round_rect({0, 0, 720, 1280}, 12, fallback);
  dim_behind_modal(draw);
}

void DialogBackdrop::on_create() {
  if (takes_still) take_still();
}

void DialogBackdrop::take_still() { m_still = capture_modal_still(world()); }

void DialogBackdrop::on_draw(Draw& draw) {
  // With takes_still off, null is passed, which forces the fallback even if m_still holds a
  // picture.
  draw_modal_backdrop(draw, takes_still ? m_still.get() : nullptr, fallback);
  draw_self(draw);
}

void DialogBackdrop::on_destroy() { m_still.reset(); }

}  // namespace vm
