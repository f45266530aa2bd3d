// The crafted-skill buttons' look.
#include "battle/material_buttons.h"

#include "battle/display_pictures.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void MaterialButton::on_create() {
  show(kSkillButtonsPicture, 0);
  frame = skill_frame();
  alpha = 0.8;
}

// The subclass names the count through charges(), so a button hidden at 0 shows again once its
// count rises.
void MaterialButton::on_update() { visible = game_state(*this).*charges() > 0; }

}  // namespace vm
