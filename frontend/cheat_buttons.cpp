// The developer buttons' releases.
#include "frontend/cheat_buttons.h"

#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

// The four kinds share one picture; each passes its own frame, 0 to 3.
void CheatButton::dress(int face) {
  show("cheat_button", 0);
  frame = face;
}

// The position goes unused; the kind's act() override picks the field to change.
void CheatButton::on_release(double, double) { act(); }

void CheatZek::act() { game_state(*this).zek += 5; }

void Cheat2Gold::act() { game_state(*this).gold += 10000; }

void Cheat3Point::act() { game_state(*this).state_point += 0; }

void Cheat4Exp::act() { game_state(*this).kb_exp += 0; }

}  // namespace vm
