// Monster: what the two monster classes, WarriorParent (melee) and AdParent (ranged and the
// dragons), share. A monster walks straight down at the speed its creator gave it, is slowed by the
// slowing field, traps, spores and tower shots and returns to its own speed after, stops and
// strikes at the hero's body line, keeps the three aim fields the hero, the first ally and
// the tower read, takes the hits of the ten damage sources, and is removed 15 frames after
// its kill, at the line while the hero is down, or when it has left the screen area.
// Monster is the parent kind of both classes, so a loop or a count through it reaches every
// monster; the game's own rules go through WarriorParent and AdParent.
//
// Timers: 0 and 1 the strike loop at the line, 2 the removal after a kill, 3 and 4 the
// ranged reload (AdParent), 6 the return to speed, 7 the end of the slowing field.
#pragma once

#include <optional>

#include "game/depth.h"
#include "platform/color.h"
#include "platform/entity.h"
#include "platform/world.h"

namespace vm {

class Hpbody;
class KbBullet1;
class Chmp1QuessaBullet;
class Chmp1QuessaBullet1;
class Chmp2PellocR;
class TowerBullet;
class Mushroom;
class MushroomAdd;
class Beam1;
class Storm;
class QuorlAtk;
struct GameState;
struct PictureDef;
struct HitRule;

class Monster : public Kind<Monster> {
 public:
  static constexpr std::string_view kName = "Monster";
  static constexpr int kDepth = depth::kMonster;
  // The body line and the ten damage sources; both classes take them.
  static void contacts(ContactTable<Monster>& t);

  // Timers.
  static constexpr int kStrikeIdle = 0;  // back to idle after a strike, then wait for the next
  static constexpr int kStrike = 1;
  static constexpr int kRemoval = 2;
  static constexpr int kReloadPose = 3;  // ranged: back to idle after a shot
  static constexpr int kReload = 4;      // ranged: ready to shoot again
  static constexpr int kReturnToSpeed = 6;
  static constexpr int kSlowFieldEnd = 7;

  static constexpr int kDyingFrames = 15;

  // Its kind number: the row of its numbers (`ary`) and of its pictures (`img`).
  double ary = 0, img = 0;
  // Its own copy of its kind's numbers at its creation; monhp is the health left.
  double monhp = 0, monhpmax = 0, monsp = 0, monat = 0, monatsp = 0, monexp = 0, mongold = 0;
  double mondis = 0, monbulsp = 0;  // ranged: range to the body line and shot speed
  const PictureDef* monidle = nullptr;
  const PictureDef* monwalk = nullptr;
  const PictureDef* monattk = nullptr;
  const PictureDef* mondmag = nullptr;  // the hurt picture, also the dying look
  double atk = 1;    // 1 while the first strike at the line is armed
  double adatk = 0;  // ranged: 1 while a shot is ready
  double beam = 0;   // 1 once a beam column has struck it (once in its life)
  double pelloc = 0; // 1 while the blast named by jj has hit it
  Handle jj;         // the second ally's blast that last hit it (a handle: it may be gone)
  double dir = 0, dirt = 0, dirto = 0;  // aim fields for the hero, the first ally, the tower
  double zek_step = 0, zek_per = 0;     // Zek-dropping kinds: drop unpaid; own roll 1..100

  // From the hit that pays its kill until its removal.
  bool dying() const { return m_dying; }
  virtual bool ranged() const = 0;

  void on_update() override;
  void on_timer(int n) override;
  void on_outside() override;
  void on_draw(Draw& draw) override;

  // Contacts.
  void touch_body(Hpbody& line);
  void hit_by(KbBullet1& shot);
  void hit_by_quessa(Chmp1QuessaBullet& shot);
  void hit_by_splinter(Chmp1QuessaBullet1& splinter);
  void hit_by_blast(Chmp2PellocR& blast);
  void hit_by_tower(TowerBullet& shot);
  void hit_by_trap(Mushroom& trap);
  void hit_by_spore(MushroomAdd& spore);
  void hit_by_beam(Beam1& column);
  void hit_by_storm(Storm& bolt);
  void hit_by_quorl(QuorlAtk& burst);

 protected:
  // The kinds' creation: `kind`'s numbers at the level of this moment and its pictures, the
  // walk at one picture every 10 frames, a ranged kind ready to shoot, a Zek-dropping kind's
  // own drop roll, its scale; a dragon roars.
  void create_as(int kind, bool drops_zek, double scale);
  // The class's own step of the update, after the slowing field and before the aim fields.
  virtual void behave() {}
  GameState& gs() const;

 private:
  void hit(Entity& source, double damage, const HitRule& rule);
  void strike();
  void hold_at_line();
  void update_aim();
  bool overlaps_body_line() const;

  friend struct KillReward;
  bool m_dying = false;
};

}  // namespace vm
