// Monster shots: Mon3Bullet to Mon53Bullet, one per ranged campaign kind, and Mon1001Bullet
// to Mon1005Bullet, the dragons'. A ranged monster creates its kind's shot at its own place
// and gives it its shot speed and a heading for the hero. A shot takes its kind's damage at
// the level of its firing, flies straight through everything but the hero, and on touching
// the hero bursts in its kind's colour, lowers his health and goes; it also goes when it has
// left the screen area. The kinds differ only by their row (colour, scale, animation).
#pragma once

#include <string_view>

#include "battle/kobbin.h"
#include "game/depth.h"
#include "platform/color.h"
#include "platform/entity.h"

namespace vm {

// How a shot's picture moves.
enum class ShotAnimation {
  EveryFrame,   // one picture a frame
  EveryOther,   // one picture every 2 frames
  StillRandom,  // held on one of its first three pictures, drawn at its creation
  StillFirst,   // held on its first picture
};

struct ShotRow {
  int kind;
  Color hit;
  double scale;
  ShotAnimation animation;
};

// The row of a shot kind by its monster kind, or nullptr.
const ShotRow* find_shot_row(int kind);

// The parent kind of every monster shot (a count or a loop through it reaches them all).
class MonsterBullet : public Kind<MonsterBullet> {
 public:
  static constexpr std::string_view kName = "MonsterBullet";
  static constexpr int kDepth = depth::kShot;
  static void contacts(ContactTable<MonsterBullet>& t);

  double monat = 0;  // damage per hit, from its kind's numbers at its creation

  virtual int shot_kind() const = 0;
  const ShotRow& row() const;

  void on_create() override;
  void on_outside() override;
  void hit_hero(Kobbin& hero);
};

template <class Self, int N>
class MonBulletKind : public Kind<Self, MonsterBullet> {
 public:
  static constexpr int kKind = N;
  int shot_kind() const override { return N; }
};

class Mon3Bullet final : public MonBulletKind<Mon3Bullet, 3> {
 public:
  static constexpr std::string_view kName = "Mon3Bullet";
};
class Mon4Bullet final : public MonBulletKind<Mon4Bullet, 4> {
 public:
  static constexpr std::string_view kName = "Mon4Bullet";
};
class Mon16Bullet final : public MonBulletKind<Mon16Bullet, 16> {
 public:
  static constexpr std::string_view kName = "Mon16Bullet";
};
class Mon17Bullet final : public MonBulletKind<Mon17Bullet, 17> {
 public:
  static constexpr std::string_view kName = "Mon17Bullet";
};
class Mon19Bullet final : public MonBulletKind<Mon19Bullet, 19> {
 public:
  static constexpr std::string_view kName = "Mon19Bullet";
};
class Mon25Bullet final : public MonBulletKind<Mon25Bullet, 25> {
 public:
  static constexpr std::string_view kName = "Mon25Bullet";
};
class Mon28Bullet final : public MonBulletKind<Mon28Bullet, 28> {
 public:
  static constexpr std::string_view kName = "Mon28Bullet";
};
class Mon30Bullet final : public MonBulletKind<Mon30Bullet, 30> {
 public:
  static constexpr std::string_view kName = "Mon30Bullet";
};
class Mon31Bullet final : public MonBulletKind<Mon31Bullet, 31> {
 public:
  static constexpr std::string_view kName = "Mon31Bullet";
};
class Mon33Bullet final : public MonBulletKind<Mon33Bullet, 33> {
 public:
  static constexpr std::string_view kName = "Mon33Bullet";
};
class Mon43Bullet final : public MonBulletKind<Mon43Bullet, 43> {
 public:
  static constexpr std::string_view kName = "Mon43Bullet";
};
class Mon44Bullet final : public MonBulletKind<Mon44Bullet, 44> {
 public:
  static constexpr std::string_view kName = "Mon44Bullet";
};
class Mon46Bullet final : public MonBulletKind<Mon46Bullet, 46> {
 public:
  static constexpr std::string_view kName = "Mon46Bullet";
};
class Mon47Bullet final : public MonBulletKind<Mon47Bullet, 47> {
 public:
  static constexpr std::string_view kName = "Mon47Bullet";
};
class Mon50Bullet final : public MonBulletKind<Mon50Bullet, 50> {
 public:
  static constexpr std::string_view kName = "Mon50Bullet";
};
class Mon52Bullet final : public MonBulletKind<Mon52Bullet, 52> {
 public:
  static constexpr std::string_view kName = "Mon52Bullet";
};
class Mon53Bullet final : public MonBulletKind<Mon53Bullet, 53> {
 public:
  static constexpr std::string_view kName = "Mon53Bullet";
};
class Mon1001Bullet final : public MonBulletKind<Mon1001Bullet, 1001> {
 public:
  static constexpr std::string_view kName = "Mon1001Bullet";
};
class Mon1002Bullet final : public MonBulletKind<Mon1002Bullet, 1002> {
 public:
  static constexpr std::string_view kName = "Mon1002Bullet";
};
class Mon1003Bullet final : public MonBulletKind<Mon1003Bullet, 1003> {
 public:
  static constexpr std::string_view kName = "Mon1003Bullet";
};
class Mon1004Bullet final : public MonBulletKind<Mon1004Bullet, 1004> {
 public:
  static constexpr std::string_view kName = "Mon1004Bullet";
};
class Mon1005Bullet final : public MonBulletKind<Mon1005Bullet, 1005> {
 public:
  static constexpr std::string_view kName = "Mon1005Bullet";
};

}  // namespace vm
