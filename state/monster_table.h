// The monster kind table: the base numbers of the 52 campaign kinds (1 to 53; kind 24 has no
// row) and the five dragons (1001 to 1005), the scaling by monster level or dragon level that
// fills one monster's numbers, its picture names, and the 53 wave slots a stage controller
// spawns through. Plain functions: a monster, a shot or a controller calls them on creation.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "platform/random.h"
#include "state/game_state.h"

namespace vm {

// One row of the kind table. Melee kinds have range and shot speed 0.
struct MonsterKind {
  int kind;
  double hp;       // base health
  double speed;    // pixels per frame, never scaled
  double damage;   // base damage per hit
  double pause;    // attack pause in frames, never scaled
  double exp;      // base experience
  int gold_min;    // gold range, both ends included
  int gold_max;
  double range;       // ranged kinds: stopping distance to the hero's body line
  double shot_speed;  // ranged kinds: pixels per frame
  bool ranged() const { return range > 0; }
};

inline constexpr int kFirstDragon = 1001;
inline constexpr int kLastDragon = 1005;
inline constexpr int kCampaignKinds = 53;

// The 57 rows: campaign kinds in order, then the dragons (whose speed, pause, experience,
// gold, range and shot speed come from the dragon rules, not the row).
std::span<const MonsterKind> monster_kinds();
// The row of a kind; nullptr for kind 24 and for numbers that name no kind.
const MonsterKind* find_monster_kind(int kind);
bool is_dragon(int kind);

// The numbers one monster takes from the table at its creation (the game state's monlv, or
// dragon_level for a dragon, at that moment), and the four fields every caller gets.
struct MonsterNumbers {
  double monhp = 0;     // health; the damage handlers lower it
  double monhpmax = 0;  // the full length of the health bar
  double monsp = 0;
  double monat = 0;
  double monatsp = 0;
  double monexp = 0;
  double mongold = 0;
  double mondis = 0;    // ranged kinds and dragons
  double monbulsp = 0;  // ranged kinds and dragons
  double atk = 1;       // a melee monster strikes at its first contact with the hero's line
  double beam = 0;      // not yet hit by the beam skill
  double pelloc = 0;    // a Pelloc blast may hit it
  double jj = 0;        // no blast recorded
};

// A whole number from lo to hi, both included: the gold roll (vm::Random::integer).
using GoldDraw = std::function<long long(long long lo, long long hi)>;

// monster0 for one kind: campaign kinds scale by `monlv` (health x (1 + L), damage + 0.25 L,
// experience x (1 + L / 10)) and draw their gold; dragons scale by `dragon_level` and pay no
// gold; kind 24 and unknown numbers give all zeros (the caller fields excepted).
MonsterNumbers monster0(int kind, double monlv, double dragon_level, const GoldDraw& draw);
inline MonsterNumbers monster0(int kind, const GameState& gs, Random& random) {
  return monster0(kind, gs.monlv, gs.dragon_level,
                  [&random](long long lo, long long hi) { return random.integer(lo, hi); });
}

// A kind's walking speed; 0 for kind 24 and for dragons.
double monster_speed(int kind);

// monster1 for one kind: the names of its four pictures in the picture book. Kind 24 shows
// kind 23's; a dragon's idle and walk are one picture.
struct MonsterAnimations {
  std::string idle, walk, attack, hurt;
};
MonsterAnimations monster1(int kind);

// The entity kind name of a monster kind or dragon: "Mon7", "Mon1001".
std::string monster_entity_name(int kind);

// One spawn slot of a stage controller: the monster kind it creates and the speed a spawn
// starts with.
struct WaveSlot {
  int kind = 0;
  std::string name;  // the entity kind, "Mon2" for slot 1
  double speed = 0;
};

// The 53 slots, indexed 1..53 (entry 0 unused): slot 1 holds kind 2 and slot 2 kind 1,
// every other slot its own kind; slot 24's speed is 0.
const std::array<WaveSlot, kCampaignKinds + 1>& monster_list();

}  // namespace vm
