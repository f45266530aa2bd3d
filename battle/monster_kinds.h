// The monster kinds: Mon1 to Mon53 for the campaign (Mon53 the final boss; Mon24 only stands
// in the wave slots) and Mon1001 to Mon1005, the hunt's dragons. Each is a thin class over its
// row of the monster kind table: its number, its class (WarriorParent for melee,
// AdParent for ranged kinds and the dragons), what it drops at its removal and the scale it is
// drawn and touches at. Its creation takes its row's numbers at the level of that moment and
// its pictures; everything it does after comes from its class.
#pragma once

#include "battle/ad_parent.h"
#include "battle/monster_drops.h"
#include "battle/warrior_parent.h"

namespace vm {

// Self is the concrete class, handed on to Kind; Parent supplies the behaviour. Number, drop and
// scale are template arguments, so they are fixed at compile time and creation and removal cannot
// disagree about them.
template <class Self, class Parent, int N, Drop D, double Scale = 1.0>
class MonKind : public Kind<Self, Parent> {
 public:
  // The key that entry() copies into the factory table. It must be unique among the monsters,
  // because find() stops at the first match.
  static constexpr int kKind = N;
  static constexpr Drop kDrop = D;
  static constexpr double kScale = Scale;
  // The middle argument is true just for the two drops that test the Zek roll at removal, so Mon1
  // passes (1, true, 1.0) and Mon24 passes (24, false, 0.6). A new Drop value that pays Zek must
  // be added to this condition. The this-> is required because the base class depends on template
  // parameters.
  void on_create() override { this->create_as(N, D == Drop::ZekThenMaterial || D == Drop::Boss, Scale); }
  // This makes no check for a kill. drop_due does that for Zek, while a material roll is paid
  // whatever the cause of removal.
  void on_destroy() override { pay_drops(*this, D); }
};

// Adding a kind takes a class like this and a row in kinds() with its array size raised; a visible
// kind also needs a row in kLooks. Among kinds 1 to 27, the ones that pay Zek are 1 and 5 to 13,
// which are also the ones drawn at Strong size with a silver ring.
class Mon1 final : public MonKind<Mon1, WarriorParent, 1, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon1";
};
class Mon2 final : public MonKind<Mon2, WarriorParent, 2, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon2";
};
// A kind built on AdParent has two further entries under its number: a row in shots(), without
// which create_monster_shot returns nullptr, and one in kShotLooks, which gives the shot its
// picture and turns the attack pose into a recoil.
class Mon3 final : public MonKind<Mon3, AdParent, 3, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon3";
};
class Mon4 final : public MonKind<Mon4, AdParent, 4, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon4";
};
class Mon5 final : public MonKind<Mon5, WarriorParent, 5, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon5";
};
class Mon6 final : public MonKind<Mon6, WarriorParent, 6, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon6";
};
class Mon7 final : public MonKind<Mon7, WarriorParent, 7, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon7";
};
class Mon8 final : public MonKind<Mon8, WarriorParent, 8, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon8";
};
class Mon9 final : public MonKind<Mon9, WarriorParent, 9, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon9";
};
class Mon10 final : public MonKind<Mon10, WarriorParent, 10, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon10";
};
class Mon11 final : public MonKind<Mon11, WarriorParent, 11, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon11";
};
class Mon12 final : public MonKind<Mon12, WarriorParent, 12, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon12";
};
class Mon13 final : public MonKind<Mon13, WarriorParent, 13, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon13";
};
// From here to Mon27 each kind makes only the material roll, so create_as receives false for all
// of them.
class Mon14 final : public MonKind<Mon14, WarriorParent, 14, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon14";
};
class Mon15 final : public MonKind<Mon15, WarriorParent, 15, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon15";
};
class Mon16 final : public MonKind<Mon16, AdParent, 16, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon16";
};
class Mon17 final : public MonKind<Mon17, AdParent, 17, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon17";
};
class Mon18 final : public MonKind<Mon18, WarriorParent, 18, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon18";
};
class Mon19 final : public MonKind<Mon19, AdParent, 19, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon19";
};
class Mon20 final : public MonKind<Mon20, WarriorParent, 20, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon20";
};
class Mon21 final : public MonKind<Mon21, WarriorParent, 21, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon21";
};
class Mon22 final : public MonKind<Mon22, WarriorParent, 22, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon22";
};
class Mon23 final : public MonKind<Mon23, WarriorParent, 23, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon23";
};
// Has a factory row but no entry in kLooks, so monster_appearance(24) returns nullptr and
// add_monster_pictures makes no pictures for it. This is why there are 58 registrations but 57
// looks.
class Mon24 final : public MonKind<Mon24, WarriorParent, 24, Drop::Material, 0.6> {
 public:
  static constexpr std::string_view kName = "Mon24";
};
class Mon25 final : public MonKind<Mon25, AdParent, 25, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon25";
};
class Mon26 final : public MonKind<Mon26, WarriorParent, 26, Drop::Material> {
 public:
  static constexpr std::string_view kName = "Mon26";
};
// Its look uses the Normal frame of 116, so a scale of 1.3 brings it to about 151, larger than an
// unscaled Chapter kind at 136.
class Mon27 final : public MonKind<Mon27, WarriorParent, 27, Drop::Material, 1.3> {
 public:
  static constexpr std::string_view kName = "Mon27";
};
// From here to Mon52 each kind pays Zek and then material, and each has the Chapter size, which
// monster_rank turns into the gold ring and medal.
class Mon28 final : public MonKind<Mon28, AdParent, 28, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon28";
};
class Mon29 final : public MonKind<Mon29, WarriorParent, 29, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon29";
};
class Mon30 final : public MonKind<Mon30, AdParent, 30, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon30";
};
class Mon31 final : public MonKind<Mon31, AdParent, 31, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon31";
};
class Mon32 final : public MonKind<Mon32, WarriorParent, 32, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon32";
};
class Mon33 final : public MonKind<Mon33, AdParent, 33, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon33";
};
class Mon34 final : public MonKind<Mon34, WarriorParent, 34, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon34";
};
class Mon35 final : public MonKind<Mon35, WarriorParent, 35, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon35";
};
class Mon36 final : public MonKind<Mon36, WarriorParent, 36, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon36";
};
class Mon37 final : public MonKind<Mon37, WarriorParent, 37, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon37";
};
class Mon38 final : public MonKind<Mon38, WarriorParent, 38, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon38";
};
class Mon39 final : public MonKind<Mon39, WarriorParent, 39, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon39";
};
class Mon40 final : public MonKind<Mon40, WarriorParent, 40, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon40";
};
class Mon41 final : public MonKind<Mon41, WarriorParent, 41, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon41";
};
class Mon42 final : public MonKind<Mon42, WarriorParent, 42, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon42";
};
// Its shot picture has three frames, one for each part that paint_shot picks by frame % 3: bolt,
// cog and nut.
class Mon43 final : public MonKind<Mon43, AdParent, 43, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon43";
};
class Mon44 final : public MonKind<Mon44, AdParent, 44, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon44";
};
class Mon45 final : public MonKind<Mon45, WarriorParent, 45, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon45";
};
class Mon46 final : public MonKind<Mon46, AdParent, 46, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon46";
};
class Mon47 final : public MonKind<Mon47, AdParent, 47, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon47";
};
class Mon48 final : public MonKind<Mon48, WarriorParent, 48, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon48";
};
class Mon49 final : public MonKind<Mon49, WarriorParent, 49, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon49";
};
class Mon50 final : public MonKind<Mon50, AdParent, 50, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon50";
};
// The one kind between 28 and 52 with its own scale: 136 * 1.2 is about 163.
class Mon51 final : public MonKind<Mon51, WarriorParent, 51, Drop::ZekThenMaterial, 1.2> {
 public:
  static constexpr std::string_view kName = "Mon51";
};
class Mon52 final : public MonKind<Mon52, AdParent, 52, Drop::ZekThenMaterial> {
 public:
  static constexpr std::string_view kName = "Mon52";
};
// The one kind with Drop::Boss. Its removal goes through boss_zek, which never reaches
// material_plus. The number 53 is also fixed in add_boss_portrait, which dereferences the look
// without a null test, so the kLooks row must stay.
class Mon53 final : public MonKind<Mon53, AdParent, 53, Drop::Boss> {
 public:
  static constexpr std::string_view kName = "Mon53";
};
// Drop::None passes false at creation and makes pay_drops do nothing at removal. The dragon frame
// of 160 at scale 1.5 comes to 240. Numbers above 1000 also select the larger shot picture, 72 by
// 44 instead of 40 by 24.
class Mon1001 final : public MonKind<Mon1001, AdParent, 1001, Drop::None, 1.5> {
 public:
  static constexpr std::string_view kName = "Mon1001";
};
// Dragons have no idle picture: add_kind skips that pose and names the walk one "_move", giving
// "mon1002_move". Their auras are chosen by kind number, so renumbering a dragon changes its look.
class Mon1002 final : public MonKind<Mon1002, AdParent, 1002, Drop::None, 1.5> {
 public:
  static constexpr std::string_view kName = "Mon1002";
};
class Mon1003 final : public MonKind<Mon1003, AdParent, 1003, Drop::None, 1.5> {
 public:
  static constexpr std::string_view kName = "Mon1003";
};
class Mon1004 final : public MonKind<Mon1004, AdParent, 1004, Drop::None, 1.5> {
 public:
  static constexpr std::string_view kName = "Mon1004";
};
// At scale 2.0 the frame of 160 becomes 320, above the final boss's 300. Its golden rays come from
// the default branch of dragon_aura, which a further dragon number would also fall into.
class Mon1005 final : public MonKind<Mon1005, AdParent, 1005, Drop::None, 2.0> {
 public:
  static constexpr std::string_view kName = "Mon1005";
};

}  // namespace vm
