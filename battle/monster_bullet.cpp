// Monster shots (see monster_bullet.h).
#include "battle/monster_bullet.h"

#include <array>
#include <string>

#include "battle/kobbin.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "state/game_access.h"
#include "state/monster_table.h"

namespace vm {

namespace {

using A = ShotAnimation;
constexpr Color kCyan{0, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};

// Each row gives the kind, burst colour, draw scale and animation. A kind should appear once,
// since the lookup stops at its first match.
constexpr std::array<ShotRow, 22> kShots = {{
    {3, kCyan, 1, A::EveryFrame},
    {4, kCyan, 1, A::EveryFrame},
    {16, kRed, 1, A::EveryFrame},
    {17, kRed, 1, A::EveryFrame},
    {19, kRed, 1, A::EveryFrame},
    {25, {128, 0, 255, 255}, 1, A::EveryFrame},
    {28, {255, 128, 0, 255}, 1.5, A::EveryFrame},
    {30, {0, 128, 255, 255}, 1.5, A::EveryFrame},
    {31, {64, 0, 0, 255}, 1.5, A::EveryFrame},
    {33, kCyan, 1.5, A::EveryFrame},
    {43, kCyan, 1.5, A::StillRandom},
    {44, kCyan, 1.5, A::StillFirst},
    {46, kCyan, 1.5, A::EveryOther},
    {47, kCyan, 1.5, A::EveryOther},
    {50, kCyan, 1.5, A::EveryOther},
    {52, kCyan, 1.5, A::EveryOther},
    {53, kCyan, 5, A::EveryOther},
    // The dragons' shots: drawn at their own size, burst large.
    {1001, {255, 128, 0, 255}, 1, A::EveryOther},
    {1002, {192, 192, 192, 255}, 1, A::EveryOther},
    {1003, {0, 255, 255, 255}, 1, A::EveryOther},
    {1004, {128, 64, 0, 255}, 1, A::EveryOther},
    {1005, {128, 128, 255, 255}, 1, A::EveryOther},
}};

}  // namespace

const ShotRow* find_shot_row(int kind) {
  for (const ShotRow& r : kShots)
    if (r.kind == kind) return &r;
  return nullptr;
}

// The lookup result is dereferenced directly, so each shot_kind() must have a row in kShots; a new
// MonBulletKind number needs its row added with it.
const ShotRow& MonsterBullet::row() const { return *find_shot_row(shot_kind()); }

void MonsterBullet::on_create() {
  const GameState& gs = game_state(*this);
  // Only the damage is used; the gold draw of a monster's fill has no meaning for a shot.
  monat = monster0(shot_kind(), gs.monlv, gs.dragon_level, [](long long lo, long long) { return lo; }).monat;
  const ShotRow& r = row();
  xscale = yscale = r.scale;
  // The picture name is built from the kind, so kind 1001 shows "mon1001_shot" and a new row needs
  // a picture named that way.
  const std::string name = "mon" + std::to_string(r.kind) + "_shot";
  switch (r.animation) {
    case A::EveryFrame:
      show(name, 1);
      break;
    case A::EveryOther:
      show(name, 0.5);
      break;
    case A::StillRandom:
      show(name, 0);
      // Set after show(), with an animation speed of 0, so the drawn picture is held for the whole
      // flight.
      frame = static_cast<double>(random(world()).integer(0, 2));
      break;
    case A::StillFirst:
      show(name, 0);
      break;
  }
}

void MonsterBullet::contacts(ContactTable<MonsterBullet>& t) { t.on<Kobbin>(&MonsterBullet::hit_hero); }

void MonsterBullet::on_outside() { destroy(); }

void MonsterBullet::hit_hero(Kobbin& /*hero*/) {
  World& w = world();
  const ShotRow& r = row();
  const bool dragon = is_dragon(r.kind);
  Random& rnd = random(w);
  // The burst is scattered around the shot: up to 20 px to either side and 0 to 40 px further
  // down, in steps of 10. Dragons draw from the same five sideways offsets, listed in another
  // order.
  const double dx = dragon ? static_cast<double>(rnd.choose({-20, -10, 0, 10, 20}))
                           : static_cast<double>(rnd.choose({0, -10, -20, 10, 20}));
  const double dy = static_cast<double>(rnd.choose({0, 10, 20, 30, 40}));
  w.effects().add(EffectKind::Explosion, dragon ? EffectSize::Large : EffectSize::Small, x + dx, y + dy,
                  r.hit, false);
  // monat is still read after this call, so the order relies on the shot's members outliving
  // destroy() until the handler returns.
  destroy();
  // No floor is applied here: 5 health less 8 damage leaves -3, so readers of kb_hp must expect
  // values below 0.
  game_state(w).kb_hp -= monat;
  play_sound(w, dragon ? snd::kDragonHit : snd::kHeroHit);
}

}  // namespace vm
