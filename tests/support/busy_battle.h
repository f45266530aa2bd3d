// A busy battle on the headless canvas, the same in every run: the final stage (351) with a
// hero who cannot fall (his health is out of any monster's reach and the nexus is kept
// whole), both allies and the tower, and the field topped up every frame to a given number
// of entities with monsters of every campaign kind in turn, spread over the upper field.
// A fixed script of taps fires, plants traps and casts the four skills, so the frames hold
// monsters walking and striking, their shots, the hero's and the allies' shots, traps, skill
// pictures, damage figures, health bars, shadows and effects. The drawing benchmarks and the
// drawing tests share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "battle/monster.h"
#include "battle/monster_factory.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/sdl_canvas.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/game_state.h"

namespace vm {

class BusyBattle {
 public:
  static constexpr int kStage = 351;

  // Plays in `save_dir` (which must exist) onto `canvas`, keeping `entities` entities on the
  // field (the screen's own buttons and displays included).
  BusyBattle(const std::filesystem::path& save_dir, SdlCanvas& canvas, int entities)
      : m_canvas(canvas), m_services(save_dir, nullptr, 4242), m_world(&m_services), m_target(entities) {
    register_books();
    global1(game_state(m_world));
    add_game_screens(m_world);
    GameState& gs = game_state(m_world);
    gs.stage_name = kStage;
    gs.kb_hpmax = gs.kb_hp = 1e12;
    gs.quessa_skin = 0;
    gs.quessa_lv = 10;
    gs.quessa_atk = 12;
    gs.pelloc_skin = 0;
    gs.pelloc_atk = 25;
    gs.tower = 1;
    gs.tower_atk = 20;
    gs.beam = gs.storm = gs.move = gs.quorl = 3;
    gs.kb_mushquantity = 5;
    m_world.set_canvas(&canvas.draw());
    canvas.begin_frame();
    m_world.open_screen(battle_screen_of_stage(kStage));
  }

  // One frame as the app plays it: the script's input, the top-up, the step drawn onto the
  // canvas as it stands (the world clears it), the canvas finished.
  void step() {
    const long f = m_frames++;
    if (m_release.due) {  // the press of the frame before lets go
      m_world.push_input({InputEvent::Type::Release, m_release.x, m_release.y});
      m_release.due = false;
    }
    script(f);
    GameState& gs = game_state(m_world);
    gs.kb_hp = gs.kb_hpmax;
    gs.nexus = gs.nexus_max;
    top_up();
    m_canvas.target();
    m_world.step(&m_canvas.draw());
    m_canvas.present();
  }

  World& world() { return m_world; }
  long frames() const { return m_frames; }

 private:
  // Taps at fixed frames: auto-fire on, a trap planted now and then, the skills one by one,
  // a tap on the field between them.
  void script(long f) {
    if (f == 2) tap(190, 1070);  // AUTO
    if (f % 90 == 30) {          // a trap: the trap button, then a spot on the field
      tap(430, 1020);
      m_pending_trap = true;
    } else if (m_pending_trap && f % 90 == 32) {
      tap(160 + static_cast<double>(f % 400), 760);
      m_pending_trap = false;
    }
    static constexpr double kSkills[] = {450, 520, 590, 660};
    if (f % 150 == 75) tap(kSkills[(f / 150) % 4], 175);
    if (f % 20 == 10) tap(120 + static_cast<double>((f * 37) % 480), 400 + static_cast<double>((f * 53) % 300));
  }

  void tap(double x, double y) {
    m_world.push_input({InputEvent::Type::Press, x, y});
    m_release = {x, y, true};
  }

  void top_up() {
    for (int tries = 0; static_cast<int>(m_world.entity_count()) < m_target && tries < 4 * m_target; ++tries) {
      m_kind = m_kind % 52 + 1;  // campaign kinds 1 to 52 (53 is the final boss)
      if (m_kind == 24) continue;  // a wave-slot stand-in, never on the field
      m_seed = m_seed * 1664525u + 1013904223u;
      const double x = 60 + static_cast<double>(m_seed >> 8) / (1u << 24) * 600;
      const double y = 160 + static_cast<double>((m_seed >> 4) % 560);
      if (auto* m = static_cast<Monster*>(create_monster(m_world, m_kind, x, y))) {
        m->direction = 270;
        m->speed = m->monsp;
      }
    }
  }

  struct Release {
    double x = 0, y = 0;
    bool due = false;
  };

  SdlCanvas& m_canvas;
  Services m_services;
  World m_world;
  int m_target;
  long m_frames = 0;
  int m_kind = 0;
  std::uint32_t m_seed = 1;
  bool m_pending_trap = false;
  Release m_release;
};

}  // namespace vm
