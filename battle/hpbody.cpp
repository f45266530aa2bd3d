// The body line: its place and the hero's life, death and revive (see hpbody.h).
#include "battle/hpbody.h"

#include "battle/bullet_sys.h"
#include "battle/clear.h"
#include "battle/hero_voice.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

namespace {
void show_hero(World& w, bool shown) {
  w.each<Kobbin>([shown](Kobbin& k) { k.visible = shown; });
  w.each<Gun>([shown](Gun& g) { g.visible = shown; });
}

template <class K>
void remove_all(World& w) {
  w.each<K>([](K& k) { k.destroy(); });
}
}  // namespace

void Hpbody::on_create() {
  show("touch_area", 0);
  xscale = 72;  // the 10 px square across the 720 px field
  yscale = kHeight / 10;
  x = 0;
  y = kTop;
  kb_live_step = game_state(*this).kb_live_step;
}

void Hpbody::on_update() {
  GameState& gs = game_state(*this);
  const bool hunt = gs.dragon_stage == 1;
  if (gs.kb_hp <= 0) {
    kb_live = 0;
    gs.kb_hp = 0;
  }
  if (kb_live == 0) {
    fall();
    if (!hunt) {
      // Held off again on every frame of the down state.
      world().write(&BulletSys::delay, 0.0);
      world().write(&SkiconR::delaysk, 0.0);
    }
  }
  if (!hunt) {
    if (kb_live_step == 0) revive();
  } else {
    // The hunt is lost: the line opens the defeat result itself. The result suspends the
    // battle, the body line with it; should the quit dialog's No wake the battle behind the
    // result, the one result stays the only one.
    if (kb_live_step == 0 && !world().exists<Clear>()) {
      gs.clear = 2;
      world().create<Clear>(0, 0);
    }
    if (kb_live_step == -1) revive();
  }
  watch_health();
}

void Hpbody::fall() {
  if (sound == 1) {
    play_hero_voice(world(), snd::HeroVoice::Death);
    sound = 0;
  }
  if (death == 1) {
    world().create<Death>(360, 640);
    death = 0;
  }
  show_hero(world(), false);
  if (kb_live_step > 0) kb_live_step -= 1;
}

void Hpbody::revive() {
  GameState& gs = game_state(*this);
  kb_live = 1;
  gs.kb_mana = gs.kb_mana_tt;
  gs.kb_hp = gs.kb_hpmax;
  show_hero(world(), true);
  kb_live_step = gs.kb_live_step;
  world().write(&BulletSys::delay, 1.0);
  play_hero_voice(world(), snd::HeroVoice::Revive);
  sound = 1;
  death = 1;
  remove_all<Death>(world());
  remove_all<Damage>(world());
}

void Hpbody::watch_health() {
  GameState& gs = game_state(*this);
  double line = kLowHealth * gs.kb_hpmax;
  if (damage == 2 && gs.kb_hp <= line) {
    world().create<Damage>(360, 640);
    play_sound(world(), snd::kWarning);
    damage = 0;
  } else if (damage == 0 && gs.kb_hp > line) {
    remove_all<Damage>(world());
    damage = 2;
  }
}

void Death::on_create() {
  show("death", 0);
  x = 360;
  y = 640;
}

void Damage::on_create() {
  show("damage", 0);
  x = 360;
  y = 640;
  xscale = yscale = 10;
}

}  // namespace vm
