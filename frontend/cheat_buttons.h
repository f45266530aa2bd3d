// The developer buttons: CheatZek (+5 Zek), Cheat2Gold (+10000 gold), Cheat3Point and
// Cheat4Exp (each adds 0, so they change nothing). They act on any release over them, with
// no press guard, no sound and no save; the next save of those fields writes the change. No
// screen of the game holds them; a developer places them where needed.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class CheatButton : public Kind<CheatButton> {
 public:
  static constexpr std::string_view kName = "CheatButton";
  static constexpr int kDepth = depth::kDisplay;

  void on_release(double x, double y) override;

 protected:
  // Shows frame `face` of the developer buttons' picture.
  void dress(int face);
  virtual void act() = 0;
};

class CheatZek final : public Kind<CheatZek, CheatButton> {
 public:
  static constexpr std::string_view kName = "CheatZek";
  void on_create() override { dress(0); }

 protected:
  void act() override;
};

class Cheat2Gold final : public Kind<Cheat2Gold, CheatButton> {
 public:
  static constexpr std::string_view kName = "Cheat2Gold";
  void on_create() override { dress(1); }

 protected:
  void act() override;
};

class Cheat3Point final : public Kind<Cheat3Point, CheatButton> {
 public:
  static constexpr std::string_view kName = "Cheat3Point";
  void on_create() override { dress(2); }

 protected:
  void act() override;
};

class Cheat4Exp final : public Kind<Cheat4Exp, CheatButton> {
 public:
  static constexpr std::string_view kName = "Cheat4Exp";
  void on_create() override { dress(3); }

 protected:
  void act() override;
};

}  // namespace vm
