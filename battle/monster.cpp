// What both monster classes do (see monster.h): creation as a kind, walking and slowing,
// the strike loop at the body line, the aim fields, leaving the screen, drawing.
#include "battle/monster.h"

#include <cmath>

#include "battle/bullet_sys.h"
#include "battle/ground_shadow.h"
#include "battle/chmp1_quessa.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/tower.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"
#include "state/monster_table.h"

namespace vm {

namespace {

// With no body line on the screen nobody has put the hero down.
bool hero_alive(const World& w) { return w.read(&Hpbody::kb_live, 1.0) > 0; }

// The nexus-hit sound does not start again while it is playing: two monsters reaching the
// line on one frame cost two lives and make one sound.
void play_nexus_hit(World& w) {
  if (w.has_services() && w.services().audio().is_playing(snd::kNexusHit)) return;
  play_sound(w, snd::kNexusHit);
}

}  // namespace

GameState& Monster::gs() const { return game_state(world()); }

void Monster::create_as(int kind, bool drops_zek, double scale) {
  ary = img = kind;
  const MonsterNumbers n = monster0(kind, gs(), random(world()));
  monhp = n.monhp;
  monhpmax = n.monhpmax;
  monsp = n.monsp;
  monat = n.monat;
  monatsp = n.monatsp;
  monexp = n.monexp;
  mongold = n.mongold;
  mondis = n.mondis;
  monbulsp = n.monbulsp;
  atk = n.atk;
  beam = n.beam;
  pelloc = n.pelloc;
  jj = Handle{};
  const MonsterAnimations a = monster1(kind);
  PictureBook& book = PictureBook::game();
  monidle = &book.get(a.idle);
  monwalk = &book.get(a.walk);
  monattk = &book.get(a.attack);
  mondmag = &book.get(a.hurt);
  show(*monwalk, 0.1);
  if (ranged()) adatk = 1;
  if (drops_zek) {
    zek_step = 1;
    zek_per = static_cast<double>(random(world()).integer(1, 100));
  }
  xscale = yscale = scale;
  if (is_dragon(kind)) play_sound(world(), snd::dragon_roar(kind));
}

void Monster::on_update() {
  if (gs().slow == 1) {
    set_vspeed(0.3);
    set_timer(kSlowFieldEnd, 10);
  }
  behave();
  hold_at_line();
  update_aim();
}

// A monster in contact with the body line may sink into it but is never carried through it:
// whatever set it moving (the slowing field's creep, a slow applied at the line), it stops
// once its outline's bottom reaches the line's bottom edge, so it cannot walk past the hero.
void Monster::hold_at_line() {
  const double v = vspeed();
  if (v <= 0) return;
  const Rect me = outline();
  world().each<Hpbody>([&](Hpbody& line) {
    const Rect l = line.outline();
    if (!me.overlaps(l)) return;
    const double room = std::max(0.0, l.y2 - me.y2);
    if (vspeed() > room) set_vspeed(room);
  });
}

// Every read of the hero's, the first ally's or the tower's position is guarded by its
// existence: an ally or a tower bought during a battle is owned but not on the field.
void Monster::update_aim() {
  const World& w = world();
  const KindInfo& own = kind();
  const Kobbin* hero = w.first<Kobbin>();
  if (w.read(&BulletSys::delay) == 1 && hero) {
    if (const Entity* n = w.nearest(own, hero->x, hero->y))
      dir = point_direction(hero->x, hero->y, n->x, n->y);
  }
  const GameState& g = gs();
  if (g.quessa_skin >= 0 && g.quessa_skin < 10000) {
    if (const Chmp1Quessa* q = w.first<Chmp1Quessa>())
      if (const Entity* n = w.nearest(own, q->x, q->y)) dirt = point_direction(q->x, q->y, n->x, n->y);
  }
  if (g.tower > 0 && hero) {
    if (const Tower* t = w.first<Tower>())
      if (const Entity* n = w.nearest(own, hero->x, hero->y))
        dirto = point_direction(t->x, t->y, n->x, n->y);
  }
}

bool Monster::overlaps_body_line() const {
  const Rect me = outline();
  bool any = false;
  world().each<Hpbody>([&](Hpbody& line) { any = any || me.overlaps(line.outline()); });
  return any;
}

void Monster::on_timer(int n) {
  switch (n) {
    case kStrikeIdle:
      show(*monidle, 0.1);
      set_timer(kStrike, static_cast<int>(monatsp));
      break;
    case kStrike:
      if (!hero_alive(world())) {
        play_nexus_hit(world());
        // Lives are taken only while any remain: the nexus never goes below 0.
        if (gs().nexus > 0) gs().nexus -= 1;
        destroy();
      }
      strike();
      set_timer(kStrikeIdle, 15);
      break;
    case kRemoval:
      destroy();
      break;
    case kReturnToSpeed:
      if (overlaps_body_line()) set_vspeed(0);
      else if (speed > 0) set_vspeed(monsp);
      break;
    case kSlowFieldEnd:
      if (gs().slow == 0) set_timer(kReturnToSpeed, 1);
      break;
    default:
      break;
  }
}

void Monster::strike() {
  show(*monattk, 0);
  if (!ranged()) play_sound(world(), snd::kHeroHit);
  gs().kb_hp -= monat;
  atk = 0;
}

void Monster::touch_body(Hpbody& line) {
  set_vspeed(0);
  const bool alive = line.kb_live > 0;
  if (atk == 1 && alive) {
    strike();
    set_timer(kStrikeIdle, 10);
  }
  if (!alive) {
    play_nexus_hit(world());
    if (gs().nexus > 0) gs().nexus -= 1;
    destroy();
  }
}

void Monster::on_outside() { destroy(); }

void Monster::on_draw(Draw& draw) {
  const Rect r = outline();
  const double fill = monhpmax > 0 ? monhp / monhpmax : 0;
  draw.health_bar({r.x1, r.y1 - 30, r.x2, r.y1 - 20}, fill, {255, 0, 0, 255}, {0, 128, 0, 255}, kBlack,
                  std::nullopt);
  draw_ground_shadow(draw, *this, 15, 0.5);
  draw_self(draw);
}

}  // namespace vm
