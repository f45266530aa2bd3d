// Damage intake: the contact handlers through which the ten damage sources hurt a monster.
// Each source is a row of one table (damage, figure, sound, slow, running total, kill smoke,
// hit burst, whether the source goes), and one routine applies a row in a fixed order:
// damage, figure, sound, slow, total, kill test, burst, removal of the source. Two sources
// differ in more than their row: the second ally's blast hits a monster once per blast and
// the beam column once in the monster's life.
//
// Several sources touching one monster on the same frame act one after another in their
// creation order (the engine visits a monster's contacts by the other side's age); the
// first that leaves the health at 0 or less pays the kill and the others are hits on a
// dying monster, which do all their row says but pay nothing.
#include <array>
#include <string_view>

#include "battle/beam1.h"
#include "battle/chmp1_quessa_bullet.h"
#include "battle/chmp2_pelloc_r.h"
#include "battle/floating_number.h"
#include "battle/hit_damage.h"
#include "battle/hpbody.h"
#include "battle/kb_bullet1.h"
#include "battle/kill_reward.h"
#include "battle/monster.h"
#include "battle/mushroom.h"
#include "battle/quorl_atk.h"
#include "battle/storm.h"
#include "battle/tower_bullet.h"
#include "game/sounds.h"
#include "state/game_access.h"

namespace vm {

enum class HitSlow { None, Trap, Tower };

struct HitRule {
  Entity* (*figure)(World&, double, double) = nullptr;  // at (x, outline bottom + offset)
  double figure_offset = 0;
  std::string_view sound = {};
  HitSlow slow = HitSlow::None;
  double GameState::*total = nullptr;
  std::optional<Color> smoke = std::nullopt;        // kill smoke
  Entity* (*kill_figure)(World&, double, double) = nullptr;  // a second figure at the kill
  double kill_figure_offset = 0;
  std::optional<EffectSize> burst = std::nullopt;   // hit burst
  Color burst_colour = kWhite;
  bool burst_at_source = false;
  bool removes_source = true;
};

namespace {

namespace hd = hit_damage;

template <class K>
Entity* figure(World& w, double x, double y) {
  return w.create<K>(x, y);
}

constexpr Color kDarkBlue{0, 0, 64, 255};
constexpr Color kGreen{0, 128, 0, 255};
constexpr Color kOrange{255, 128, 0, 255};
constexpr Color kCyan{0, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kMaroon{128, 0, 0, 255};
constexpr Color kDarkRed{64, 0, 0, 255};
constexpr Color kViolet{64, 0, 128, 255};

const HitRule kHeroShot{.figure = &figure<Atk>, .figure_offset = 25, .sound = snd::kHitNormal,
                        .total = &GameState::tot_kb_atk, .smoke = kDarkBlue,
                        .burst = EffectSize::Small, .burst_colour = kGreen};
const HitRule kHeroCritical{.figure = &figure<Cre>, .figure_offset = 20, .sound = snd::kHitCritical,
                            .total = &GameState::tot_kb_atk, .smoke = kDarkBlue,
                            .burst = EffectSize::Small, .burst_colour = kGreen};
const HitRule kQuessaShot{.figure = &figure<AtkQuessa>, .figure_offset = 25, .sound = snd::kQuessaHit,
                          .total = &GameState::tot_quessa_atk, .smoke = kDarkBlue,
                          .burst = EffectSize::Small, .burst_colour = kOrange};
const HitRule kQuessaSplinter{.figure = &figure<AtkQuessa1>, .figure_offset = 25,
                              .total = &GameState::tot_quessa_atk, .smoke = kDarkBlue,
                              .burst = EffectSize::Small, .burst_colour = kOrange};
// No smoke, no burst, and the blast stays.
const HitRule kPellocBlast{.figure = &figure<AtkPelloc>, .figure_offset = 25,
                           .total = &GameState::tot_pelloc_spl, .removes_source = false};
const HitRule kTowerShot{.figure = &figure<TowerDmg>, .figure_offset = 25, .sound = snd::kTowerHit,
                         .slow = HitSlow::Tower, .total = &GameState::tot_tow_atk, .smoke = kDarkBlue,
                         .kill_figure = &figure<TowerDmg>, .kill_figure_offset = 20,
                         .burst = EffectSize::Small, .burst_colour = kCyan};
const HitRule kTrap{.figure = &figure<Spl>, .figure_offset = 20, .sound = snd::kTrapBurst,
                    .slow = HitSlow::Trap, .total = &GameState::tot_kb_spl, .smoke = kDarkBlue,
                    .burst = EffectSize::Medium, .burst_colour = kGreen, .burst_at_source = true};
const HitRule kSpore{.slow = HitSlow::Trap, .total = &GameState::tot_kb_spl, .smoke = kDarkBlue};
const HitRule kStorm{.figure = &figure<StormEff>, .figure_offset = 20, .sound = snd::kStorm,
                     .smoke = kMaroon, .burst = EffectSize::Medium, .burst_colour = kDarkRed,
                     .burst_at_source = true};
const HitRule kQuorlBurst{.figure = &figure<Quorl1Eff>, .figure_offset = 20, .smoke = kViolet};

// A burst lands at a random offset: x by one of 0, -10, -20, 10, 20, y by one of 0 to 40.
Point burst_offset(Random& r) {
  const double dx = static_cast<double>(r.choose({0, -10, -20, 10, 20}));
  const double dy = static_cast<double>(r.choose({0, 10, 20, 30, 40}));
  return {dx, dy};
}

}  // namespace

void Monster::contacts(ContactTable<Monster>& t) {
  t.on<Hpbody>(&Monster::touch_body);
  t.on<KbBullet1>(&Monster::hit_by);
  t.on<Chmp1QuessaBullet>(&Monster::hit_by_quessa);
  t.on<Chmp1QuessaBullet1>(&Monster::hit_by_splinter);
  t.on<Chmp2PellocR>(&Monster::hit_by_blast);
  t.on<TowerBullet>(&Monster::hit_by_tower);
  t.on<Mushroom>(&Monster::hit_by_trap);
  t.on<MushroomAdd>(&Monster::hit_by_spore);
  t.on<Beam1>(&Monster::hit_by_beam);
  t.on<Storm>(&Monster::hit_by_storm);
  t.on<QuorlAtk>(&Monster::hit_by_quorl);
}

void Monster::hit(Entity& source, double damage, const HitRule& rule) {
  World& w = world();
  GameState& g = gs();
  monhp -= damage;
  if (rule.figure) rule.figure(w, x, outline().y2 + rule.figure_offset);
  if (!rule.sound.empty()) play_sound(w, rule.sound);
  if (rule.slow == HitSlow::Trap) {
    set_vspeed(0.3);
    set_timer(kReturnToSpeed, static_cast<int>(g.mon_sp_time));
  } else if (rule.slow == HitSlow::Tower && vspeed() >= monsp) {
    set_vspeed(0.5);
    set_timer(kReturnToSpeed, 90);
  }
  if (rule.total) g.*rule.total += damage;
  if (!m_dying && monhp <= 0) {
    KillReward::pay(*this, rule.smoke);
    if (rule.kill_figure) rule.kill_figure(w, x, outline().y2 + rule.kill_figure_offset);
  }
  if (rule.burst) {
    const Entity& at = rule.burst_at_source ? source : *this;
    const Point off = burst_offset(random(w));
    w.effects().add(EffectKind::Explosion, *rule.burst, at.x + off.x, at.y + off.y, rule.burst_colour,
                    false);
  }
  if (rule.removes_source) source.destroy();
}

void Monster::hit_by(KbBullet1& shot) {
  const GameState& g = gs();
  const bool critical = random(world()).integer(1, 100) <= g.kb_atk_crep;
  hit(shot, hd::hero_shot(g, critical), critical ? kHeroCritical : kHeroShot);
}

void Monster::hit_by_quessa(Chmp1QuessaBullet& shot) {
  shot.on_monster_hit();
  hit(shot, hd::quessa_shot(gs()), kQuessaShot);
}

void Monster::hit_by_splinter(Chmp1QuessaBullet1& splinter) {
  hit(splinter, hd::quessa_splinter(gs()), kQuessaSplinter);
}

void Monster::hit_by_blast(Chmp2PellocR& blast) {
  if (pelloc == 0) {
    hit(blast, hd::pelloc_blast(gs()), kPellocBlast);
    pelloc = 1;
    jj = blast.handle();
  } else if (!world().exists(jj)) {
    pelloc = 0;  // the blast that hit it is gone: open to the next one from the next frame
  }
}

void Monster::hit_by_tower(TowerBullet& shot) { hit(shot, hd::tower_shot(gs()), kTowerShot); }

void Monster::hit_by_trap(Mushroom& trap) {
  HitRule rule = kTrap;
  if (gs().kbn_skin == 8) rule.sound = random(world()).choose(std::span<const std::string_view>(snd::kSkin8Trap));
  hit(trap, hd::trap(gs()), rule);
}

void Monster::hit_by_spore(MushroomAdd& spore) { hit(spore, hd::spore(gs()), kSpore); }

void Monster::hit_by_beam(Beam1& /*column*/) {
  World& w = world();
  GameState& g = gs();
  if (beam == 0) {
    monhp -= hd::beam(g);
    w.create<Beam1Eff>(x, outline().y2 + 20);
    beam = 1;
    // In a hunt the first beam makes the dragon strike from where it stands.
    if (g.dragon_stage == 1 && ranged()) set_timer(kStrikeIdle, 30);
  }
  if (monhp <= 0) {
    if (!m_dying) KillReward::pay(*this, kRed);
    set_timer(kRemoval, kDyingFrames);  // kept while the column overlaps it
  }
}

void Monster::hit_by_storm(Storm& bolt) { hit(bolt, hd::storm(gs()), kStorm); }

void Monster::hit_by_quorl(QuorlAtk& burst) { hit(burst, hd::quorl_burst(gs()), kQuorlBurst); }

}  // namespace vm
