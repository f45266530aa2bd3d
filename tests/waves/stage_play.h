// Helpers of the controller tests: a running game that opens a stage's battle screen, finds
// its controller (suspended or not), logs every monster as it appears, clears the field, and
// reads a save file back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "battle/clear.h"
#include "battle/ad_parent.h"
#include "battle/warrior_parent.h"
#include "game/screens.h"
#include "platform/ini_store.h"
#include "state/monster_table.h"
#include "state/save_files.h"
#include "tests/support/game_fixture.h"
#include "waves/monster_spawn.h"
#include "waves/stage_controller.h"
#include "waves/wave_schedule.h"

namespace vm::waves::testing {

// The monster kind number of an entity of kind "MonN", or 0.
inline int monster_kind_of(const Entity& e) {
  std::string_view name = e.kind_name();
  if (name.size() < 4 || name.substr(0, 3) != "Mon") return 0;
  int kind = 0;
  auto [end, ec] = std::from_chars(name.data() + 3, name.data() + name.size(), kind);
  if (ec != std::errc() || end != name.data() + name.size()) return 0;
  return kind;
}

// Every live monster of the campaign kinds and the dragons (suspended ones included), in
// creation order.
inline std::vector<Entity*> monsters(const World& world) {
  std::vector<Entity*> out = world.members(WarriorParent::info());
  for (Entity* e : world.members(AdParent::info())) out.push_back(e);
  std::sort(out.begin(), out.end(), [](const Entity* a, const Entity* b) { return a->serial() < b->serial(); });
  return out;
}

struct Seen {
  int step = 0;  // the controller's frame on which it appeared
  int kind = 0;
  double x = 0, y = 0, speed = 0, direction = 0;  // at the end of that frame
};

class StageFixture : public GameFixture {
 protected:
  StageFixture() { add_game_screens(world); }

  // Sets `stage_name` and opens the stage's battle screen, as a stage button does.
  void open_stage(int stage) {
    gs().stage_name = stage;
    world.open_screen(battle_screen_of_stage(stage));
    opened();
  }
  // Opens chapter c's screen with whatever `stage_name` holds.
  void open_chapter_screen(int chapter, double stage_name) {
    gs().stage_name = stage_name;
    world.open_screen(stage_screen_name(chapter));
    opened();
  }

  // The screen's controller, suspended or not (a retry or the next stage makes a new one).
  StageController* controller() const {
    Entity* e = world.peek(m_controller);
    if (!e) {
      std::vector<Entity*> c = world.members(StageController::info());
      if (c.empty()) return nullptr;
      m_controller = c.front()->handle();
      e = c.front();
    }
    return static_cast<StageController*>(e);
  }
  int frame_of_play() const { return controller() ? controller()->step : -1; }
  bool result_open() const { return !world.members(Clear::info()).empty(); }

  // While on, the hero neither falls nor lets the nexus fall: for tests of the spawn rows,
  // which must run through the whole window whatever the monsters do at the line.
  void hold_the_line(bool on = true) { m_hold = on; }

  // One frame, logging the monsters that appeared in it.
  void play(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (m_hold) {
        gs().kb_hp = gs().kb_hpmax;
        gs().nexus = gs().nexus_max;
      }
      step();
      log_new();
    }
  }
  // Plays until the controller has run frame `n`.
  void play_to(int n) {
    while (frame_of_play() < n && !result_open()) play();
  }
  // Plays until the result opens (or `limit` frames pass); answers the frames played.
  int play_to_result(int limit = 20000) {
    int frames = 0;
    while (!result_open() && frames < limit) {
      play();
      ++frames;
    }
    return frames;
  }
  // Removes every monster on the field.
  void clear_field() {
    for (Entity* m : monsters(world)) m->destroy();
  }
  // One frame, logging the monsters that appeared in it and then removing every monster.
  void play_and_clear() {
    step();
    std::vector<Entity*> field = monsters(world);
    log(field);
    for (Entity* m : field) m->destroy();
  }

  const std::vector<Seen>& seen() const { return m_seen; }
  std::vector<int> frames_of_kind(int kind) const {
    std::vector<int> out;
    for (const Seen& s : m_seen)
      if (s.kind == kind) out.push_back(s.step);
    return out;
  }

  // A number of a save file as it is on disk.
  double saved(SaveFile file, const std::string& key) const {
    SaveFiles files(dir.path());
    IniFile ini;
    ini.open(files.path(file));
    return ini.read(SaveFiles::section(file), key, -12345);
  }

 private:
  void opened() {
    m_seen.clear();
    m_known.clear();
    m_controller = {};
  }
  void log_new() { log(monsters(world)); }
  void log(const std::vector<Entity*>& field) {
    for (Entity* m : field) {
      if (m_known.count(m->serial())) continue;
      m_known[m->serial()] = true;
      m_seen.push_back({frame_of_play(), monster_kind_of(*m), m->x, m->y, m->speed, m->direction});
    }
  }
  std::vector<Seen> m_seen;
  std::map<std::uint64_t, bool> m_known;
  mutable Handle m_controller;
  bool m_hold = false;
};

}  // namespace vm::waves::testing
