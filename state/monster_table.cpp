// The monster kind table as data, and the fills that read it.
#include "state/monster_table.h"

namespace vm {

namespace {

// kind, health, speed, damage, pause, experience, gold from, gold to, range, shot speed
constexpr MonsterKind kKinds[] = {
    {1, 100, 1.5, 10, 60, 25, 90, 120, 0, 0},
    {2, 40, 1, 3, 60, 8, 18, 25, 0, 0},
    {3, 35, 1, 5, 75, 8, 18, 25, 220, 30},
    {4, 80, 1, 7, 70, 11, 40, 55, 280, 30},
    {5, 250, 1, 11, 70, 25, 150, 180, 0, 0},
    {6, 300, 1, 12, 70, 25, 150, 180, 0, 0},
    {7, 250, 1.5, 15, 80, 25, 120, 150, 0, 0},
    {8, 400, 0.8, 11, 80, 25, 150, 180, 0, 0},
    {9, 350, 0.8, 13, 80, 25, 150, 180, 0, 0},
    {10, 400, 0.8, 12, 80, 25, 150, 180, 0, 0},
    {11, 350, 1, 13, 80, 25, 150, 180, 0, 0},
    {12, 300, 1.3, 13, 60, 25, 150, 180, 0, 0},
    {13, 350, 1.3, 13, 60, 25, 150, 180, 0, 0},
    {14, 250, 0.7, 12, 80, 16, 100, 130, 0, 0},
    {15, 50, 1, 5, 60, 8, 35, 45, 0, 0},
    {16, 40, 1, 7, 75, 8, 40, 50, 220, 30},
    {17, 100, 1, 8, 70, 11, 65, 85, 280, 30},
    {18, 280, 0.7, 13, 80, 16, 120, 150, 0, 0},
    {19, 85, 1, 7, 70, 11, 60, 80, 250, 30},
    {20, 65, 1.2, 5, 60, 8, 40, 60, 0, 0},
    {21, 80, 1, 8, 60, 11, 70, 90, 0, 0},
    {22, 60, 1.2, 6, 60, 8, 50, 70, 0, 0},
    {23, 160, 0.8, 10, 60, 15, 90, 110, 0, 0},
    {25, 150, 0.8, 11, 80, 15, 80, 100, 280, 25},
    {26, 220, 0.7, 13, 80, 20, 130, 160, 0, 0},
    {27, 220, 0.7, 13, 80, 20, 120, 150, 0, 0},
    {28, 280, 1, 10, 60, 25, 150, 180, 320, 40},
    {29, 400, 1, 12, 70, 25, 150, 180, 0, 0},
    {30, 280, 1.2, 15, 90, 25, 150, 180, 350, 40},
    {31, 280, 1, 10, 60, 25, 150, 180, 320, 30},
    {32, 300, 1, 12, 70, 25, 150, 180, 0, 0},
    {33, 300, 1, 15, 80, 25, 150, 180, 300, 40},
    {34, 350, 1, 10, 70, 25, 150, 180, 0, 0},
    {35, 380, 1, 8, 80, 25, 150, 180, 0, 0},
    {36, 350, 1.2, 15, 70, 25, 150, 180, 0, 0},
    {37, 300, 2, 10, 50, 25, 150, 180, 0, 0},
    {38, 320, 1.5, 15, 70, 25, 150, 180, 0, 0},
    {39, 380, 1.2, 13, 70, 25, 150, 180, 0, 0},
    {40, 320, 2, 20, 80, 25, 150, 180, 0, 0},
    {41, 350, 1.7, 18, 60, 25, 150, 180, 0, 0},
    {42, 350, 1.7, 20, 60, 25, 150, 180, 0, 0},
    {43, 300, 1, 15, 90, 25, 150, 180, 350, 40},
    {44, 280, 1, 12, 65, 25, 150, 180, 320, 30},
    {45, 400, 1, 10, 70, 25, 150, 180, 0, 0},
    {46, 300, 1, 3, 15, 25, 150, 180, 320, 30},
    {47, 330, 1, 12, 70, 25, 150, 180, 400, 30},
    {48, 350, 1.5, 15, 70, 25, 150, 180, 0, 0},
    {49, 450, 1.3, 15, 60, 25, 150, 180, 0, 0},
    {50, 300, 1, 15, 80, 25, 150, 180, 350, 40},
    {51, 550, 1, 10, 70, 25, 150, 180, 0, 0},
    {52, 400, 1, 15, 80, 25, 150, 180, 320, 40},
    {53, 1000, 0.3, 20, 90, 40, 500, 1000, 350, 15},
    // Dragons: health and damage are their own, the other numbers are the same for all five.
    {1001, 500, 0, 5, 90, 100, 0, 0, 360, 15},
    {1002, 600, 0, 6, 90, 100, 0, 0, 360, 15},
    {1003, 700, 0, 7, 90, 100, 0, 0, 360, 15},
    {1004, 800, 0, 8, 90, 100, 0, 0, 360, 15},
    {1005, 1000, 0, 10, 90, 100, 0, 0, 360, 15},
};

}  // namespace

std::span<const MonsterKind> monster_kinds() { return kKinds; }

// The rows jump from 23 to 25, so a kind cannot serve as an index and the table is searched by
// number. The pointer leads into constant static data and stays valid for the whole run.
const MonsterKind* find_monster_kind(int kind) {
  for (const MonsterKind& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

bool is_dragon(int kind) { return kind >= kFirstDragon && kind <= kLastDragon; }

// The kind alone picks the scaling: dragons ignore `monlv`, campaign kinds ignore `dragon_level`.
// The level is used as given, with no clamping here.
MonsterNumbers monster0(int kind, double monlv, double dragon_level, const GoldDraw& draw) {
  MonsterNumbers n;
  const MonsterKind* k = find_monster_kind(kind);
  // Leaving here keeps the struct's defaults and makes no gold draw, so an unknown kind does not
  // advance the random sequence.
  if (!k) return n;
  if (is_dragon(kind)) {
    const double d = dragon_level;
    // Dragon health is a plain multiple of the level, with no base part: kind 1003 at level 2 gets
    // 5 x 2 x 700 = 7000 health, 7 + 2 = 9 damage and 100 x 1.2 = 120 experience. At level 0 the
    // health is 0.
    n.monhp = 5 * d * k->hp;
    n.monhpmax = n.monhp;
    n.monsp = k->speed;
    n.monat = k->damage + d;
    n.monatsp = k->pause;
    n.monexp = k->exp * (1 + d / 10);
    n.mongold = 0;
    n.mondis = k->range;
    n.monbulsp = k->shot_speed;
    return n;
  }
  const double l = monlv;
  // At level 0 a campaign kind has exactly its row's numbers. Kind 1 at level 4 gets 100 x 5 = 500
  // health, 10 + 1 = 11 damage and 25 x 1.4 = 35 experience.
  n.monhp = k->hp * (1 + l);
  n.monhpmax = n.monhp;
  n.monsp = k->speed;
  n.monat = k->damage + 0.25 * l;
  n.monatsp = k->pause;
  n.monexp = k->exp * (1 + l / 10);
  // Gold does not grow with the level; it depends on the row's range alone. This is the one call
  // of `draw`, made once per campaign monster, and an empty std::function would throw here.
  n.mongold = static_cast<double>(draw(k->gold_min, k->gold_max));
  n.mondis = k->range;
  n.monbulsp = k->shot_speed;
  return n;
}

double monster_speed(int kind) {
  const MonsterKind* k = find_monster_kind(kind);
  // The condition groups as (k && !is_dragon(kind)), so a null row gives 0 and is never
  // dereferenced.
  return k && !is_dragon(kind) ? k->speed : 0;
}

// Names are built from the number alone, without asking the table, so a number with no row still
// yields four names. Dragons are handled first because their idle and walk both use the "_move"
// picture.
MonsterAnimations monster1(int kind) {
  if (is_dragon(kind)) {
    const std::string base = "mon" + std::to_string(kind);
    return {base + "_move", base + "_move", base + "_attack", base + "_hurt"};
  }
  // Only the picture number is replaced for kind 24; monster_entity_name(24) still gives "Mon24".
  const std::string base = "mon" + std::to_string(kind == 24 ? 23 : kind);
  return {base + "_idle", base + "_walk", base + "_attack", base + "_hurt"};
}

std::string monster_entity_name(int kind) { return "Mon" + std::to_string(kind); }

const std::array<WaveSlot, kCampaignKinds + 1>& monster_list() {
  // The slots are built once, on the first call, and every later call returns the same array, so
  // callers may keep the reference.
  static const std::array<WaveSlot, kCampaignKinds + 1> slots = [] {
    std::array<WaveSlot, kCampaignKinds + 1> s{};
    // Counting starts at 1 so that a slot number indexes the array directly, which is why the
    // array has one entry more than there are kinds. Entry 0 keeps WaveSlot's defaults: kind 0, no
    // name, speed 0.
    for (int n = 1; n <= kCampaignKinds; ++n) {
      // Slots 1 and 2 trade kinds, and the name and speed below follow the kind, not the slot:
      // slot 1 becomes kind 2, "Mon2", speed 1, and slot 2 becomes kind 1, "Mon1", speed 1.5.
      const int kind = n == 1 ? 2 : n == 2 ? 1 : n;
      s[static_cast<std::size_t>(n)] = {kind, monster_entity_name(kind), monster_speed(kind)};
    }
    return s;
  }();
  return slots;
}

}  // namespace vm
