// A battle for the hero-side tests: the battlefield of the monster tests, on which a battle
// screen with the battle's placements (the display among them, with the four skill buttons it
// brings) opens in the input phase of a frame, as a stage button's release opens it. That
// frame is the battle's frame 0: its entities are created and updated in it, and a timer
// armed at their creation for n frames fires on battle frame n.
#pragma once

#include <functional>
#include <string>

#include "battle/battle_screen.h"
#include "battle/bullet_sys.h"
#include "battle/hpbody.h"
#include "battle/kb_bullet1.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "battle/skill_buttons.h"
#include "platform/ini_store.h"
#include "state/save_files.h"
#include "tests/battle/battlefield_fixture.h"

namespace vm::test {

// Opens the named screen when a press reaches it.
class ScreenOpener final : public Kind<ScreenOpener> {
 public:
  static constexpr std::string_view kName = "ScreenOpener";
  std::string target;
  void on_press_anywhere(double, double) override { world().open_screen(target); }
};

class HeroBattleFixture : public BattlefieldFixture {
 protected:
  static constexpr const char* kBattle = "HeroTestBattle";

  HeroBattleFixture() {
    ScreenDef s;
    s.name = kBattle;
    s.layout = [](Placements& p) { place_battle_entities(p); };  // the display brings the skill buttons
    world.add_screen(std::move(s));
  }

  // Opens the battle in one frame (its frame 0), after `setup` has prepared the game state.
  void open_battle(const std::function<void()>& setup = nullptr) {
    if (setup) setup();
    world.open_screen("TestField");
    world.create<ScreenOpener>(0, 0)->target = kBattle;
    press(-100, -100);  // off the screen: only the opener hears it
    step();
    m_frame0 = world.frame();
    audio().clear_events();
  }
  // Frames of the battle so far: 0 right after open_battle().
  long long battle_frame() const { return static_cast<long long>(world.frame() - m_frame0); }
  // Steps until the battle's frame `f` has run.
  void step_to(long long f) {
    while (battle_frame() < f) step();
  }

  template <class K>
  K& the() {
    K* k = world.first<K>();
    EXPECT_NE(k, nullptr) << K::kName;
    return *k;
  }
  BulletSys& button() { return the<BulletSys>(); }
  SkiconR& trap_button() { return the<SkiconR>(); }
  Hpbody& body() { return the<Hpbody>(); }

  // A still monster of `kind` at (x, y): created as a controller creates it, then held.
  Monster& still(int kind, double x, double y) {
    Monster& m = spawn(kind, x, y, 0);
    m.speed = 0;
    return m;
  }

  // A number as it stands in a save file now (`missing` when the key or file is absent).
  double saved(SaveFile file, std::string_view field, double missing = -1) {
    SaveFiles files(dir.path());
    IniFile ini;
    ini.open(files.path(file));
    return ini.read(SaveFiles::section(file), save_key(field), missing);
  }

  long long m_frame0 = 0;
};

}  // namespace vm::test
