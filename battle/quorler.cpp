// The Quorlling and its burst (see quorler.h, quorl_atk.h).
#include "battle/quorler.h"

#include "battle/ad_parent.h"
#include "battle/ground_shadow.h"
#include "battle/hero_voice.h"
#include "battle/quorl_atk.h"
#include "battle/warrior_parent.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void Quorler::contacts(ContactTable<Quorler>& t) {
  t.on<WarriorParent>(&Quorler::touch_melee);
  t.on<AdParent>(&Quorler::touch_ranged);
}

void Quorler::on_create() {
  show("quorler", 0.2);
  hp = hpmax = game_state(*this).quorl_time;
}

void Quorler::wear() {
  hp -= 1;
  // At or below 0: a fractional or zero health would otherwise step past 0 and walk on.
  if (hp <= 0) {
    play_sound(world(), snd::kQuorllingDeath);
    destroy();
  }
}

void Quorler::on_destroy() {
  world().effects().add(EffectKind::Explosion, EffectSize::Small, x, y, {64, 0, 128, 255}, false);
  world().create<QuorlAtk>(x - 25, y - 25);
}

void Quorler::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.5);
  draw_self(draw);
  if (!picture) return;
  // Across the picture's width, 30 to 20 px above its top edge.
  const double left = x - picture->origin_x * xscale, top = y - picture->origin_y * yscale;
  draw.health_bar({left, top - 30, left + picture->width * xscale, top - 20},
                  hpmax > 0 ? hp / hpmax : 0, {255, 0, 0, 255}, {0, 128, 0, 255}, kBlack,
                  std::nullopt);
}

void QuorlAtk::on_create() {
  show("quorl_atk", 0);
  xscale = yscale = 5;
  direction = 90;
  speed = 10;
  set_timer(0, kLife);
}

}  // namespace vm
