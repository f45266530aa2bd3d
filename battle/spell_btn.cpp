// The spell buttons.
#include "battle/spell_btn.h"

#include <algorithm>

#include "battle/display_pictures.h"
#include "battle/hpbody.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void SpellBtn::on_create() {
  picture = &PictureBook::game().get(kSpellButtonsPicture);
  shrinks = false;  // the buttons keep their scale of 0.7 through a press
  xscale = yscale = kScale;
  set_face(kHeal);
}

void SpellBtn::act() {
  switch (face) {
    case kHeal: heal(); break;
    case kRevive: revive(); break;
    case kBarrier: barrier(); break;
    default: break;
  }
}

void SpellBtn::refuse() { play_sound(world(), snd::kSkillRefusal); }

void SpellBtn::heal() {
  GameState& gs = game_state(*this);
  if (!(gs.heal > 0 && gs.kb_hp < gs.kb_hpmax)) return refuse();
  if (!(world().read(&Hpbody::kb_live, 1.0) > 0)) return;
  gs.heal -= 1;
  gs.kb_hp = std::min(gs.kb_hp + gs.kb_hpmax * 0.5, gs.kb_hpmax);
  play_sound(world(), snd::kHeal);
}

void SpellBtn::revive() {
  GameState& gs = game_state(*this);
  if (!(gs.revive > 0 && world().read(&Hpbody::kb_live, 1.0) == 0)) return refuse();
  if (!(gs.nexus > 0)) return;
  gs.revive -= 1;
  // The body line stands the hero up in this frame's update: at 0 in a campaign stage, and
  // through -1 in a hunt, whose countdown at 0 means the hunt is lost.
  world().write(&Hpbody::kb_live_step, gs.dragon_stage == 1 ? -1.0 : 0.0);
  play_sound(world(), snd::kRevive);
}

void SpellBtn::barrier() {
  GameState& gs = game_state(*this);
  if (gs.dragon_stage == 1) return;
  if (!(gs.barrier > 0 && gs.nexus < gs.nexus_max)) return refuse();
  gs.barrier -= 1;
  gs.nexus = gs.nexus_max;
  play_sound(world(), snd::kBarrier);
}

}  // namespace vm
