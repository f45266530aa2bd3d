/*
 * Shows a notice once, then destroys itself on its forty-fifth update.
 */
#include "frontend/select/stage_no_enter.h"

#include "state/game_access.h"

namespace vm {

void StageNoEnter::on_create() {
  show_message(world(), kNotice);
  counter = 0;
}

void StageNoEnter::on_update() {
  if (++counter >= kLifeFrames) destroy();
}

}  // namespace vm
