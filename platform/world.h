// The world: the one open screen, its entities and the frame loop that drives them. The
// rules (frame order, creation and removal, timers, suspension, contacts, queries, screen
// switching) are written out in docs/architecture.md; tests/platform/world_test.cpp checks
// each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/effects.h"
#include "platform/entity.h"

namespace vm {

class Draw;
class Services;
class Still;

// The entities a screen places when it opens, in their fixed placement order. Each entry
// creates one entity at its place (and may then set its fields, as a creator would).
class Placements {
 public:
  template <class K>
  void add(double x, double y, std::function<void(K&)> init = nullptr);
  const std::vector<std::function<Entity*(World&)>>& list() const { return m_list; }

 private:
  std::vector<std::function<Entity*(World&)>> m_list;
};

// A screen: its name, the background painted first, and its placements.
struct ScreenDef {
  std::string name;
  std::function<void(Placements&)> layout = {};
  std::function<void(Draw&)> background = {};  // optional
};

struct InputEvent {
  // Back is the device back key's release, BackPress its press.
  enum class Type { Press, Release, Back, RewardAnswer, Key, BackPress } type;
  double x = 0, y = 0;
  int answer = 0;
  char key = 0;  // Key: the letter pressed, lower case
};

class World {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  // `services` may be nullptr for engine tests that use no platform service.
  explicit World(Services* services = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Services& services() const;
  bool has_services() const { return m_services != nullptr; }

  // ---- screens ----
  // Screens in their fixed order (next and previous follow it).
  void add_screen(ScreenDef def);
  bool has_screen(std::string_view name) const;
  // Requests opening a screen: it takes effect once the outermost running handler has
  // finished (at once when called outside any handler); a later request replaces an
  // earlier one that has not yet taken effect. Opening ends every entity of the old screen
  // without running removal handlers.
  void open_screen(std::string_view name);
  void restart_screen();
  void next_screen();
  void previous_screen();
  const std::string& screen() const { return m_screen; }  // "" before the first opening
  std::string_view screen_after(std::string_view name) const;  // "" at the end of the order
  long long screen_openings() const { return m_openings; }

  // ---- the frame ----
  void push_input(const InputEvent& e) { m_input.push_back(e); }
  // Runs one frame in the order of docs/architecture.md; drawing goes to `draw` (a
  // NullDraw when nullptr).
  void step(Draw* draw = nullptr);
  std::uint64_t frame() const { return m_frame; }
  // The touch position of the last press or release.
  double touch_x() const { return m_touch_x; }
  double touch_y() const { return m_touch_y; }
  // Platform's double-tap emulation (kept for the game's boot; desktop input has none).
  void set_double_tap_emulation(bool on) { m_double_tap = on; }
  bool double_tap_emulation() const { return m_double_tap; }

  // ---- creation and removal ----
  template <class K>
  K* create(double x, double y) {
    auto owned = std::make_unique<K>();
    K* e = owned.get();
    adopt(std::move(owned), K::info(), x, y);
    return e;
  }
  void destroy(Entity& e);

  // ---- suspension ----
  void suspend(Entity& e);
  void resume(Entity& e);
  template <class K>
  void suspend_kind() { suspend_kind(K::info()); }
  template <class K>
  void resume_kind() { resume_kind(K::info()); }
  void suspend_kind(const KindInfo& k);
  void resume_kind(const KindInfo& k);
  // Suspends every entity except `keep` (and except those of the kinds in `keep_kinds`).
  void suspend_all_except(std::initializer_list<const Entity*> keep,
                          std::initializer_list<const KindInfo*> keep_kinds = {});
  void resume_all();

  // ---- queries (suspended and removed entities are absent from all of them) ----
  bool exists(Handle h) const { return get(h) != nullptr; }
  Entity* get(Handle h) const;
  // Like get(), but also answers a suspended entity (to resume it).
  Entity* peek(Handle h) const;
  template <class K>
  K* get(Handle h) const {
    Entity* e = get(h);
    return e && e->is<K>() ? static_cast<K*>(e) : nullptr;
  }
  template <class K>
  bool exists() const { return first<K>() != nullptr; }
  template <class K>
  int count() const { return count(K::info()); }
  // The oldest member (creation order), or nullptr.
  template <class K>
  K* first() const { return static_cast<K*>(first(K::info())); }
  // A field of the oldest member, or `neutral` when the kind has no member.
  template <class K, class T>
  T read(T K::*field, T neutral = T{}) const {
    K* k = first<K>();
    return k ? k->*field : neutral;
  }
  // Sets a field of every member.
  template <class K, class T, class V>
  void write(T K::*field, const V& value) {
    each<K>([&](K& k) { k.*field = value; });
  }
  // Runs `fn` for every member in creation order; members removed or suspended during the
  // loop are skipped, members created during it are not visited.
  template <class K, class Fn>
  void each(Fn&& fn) const {
    for (Entity* e : members(K::info()))
      if (e->m_alive && !e->m_suspended) fn(static_cast<K&>(*e));
  }
  // The member whose position is nearest to (x, y), or nullptr.
  template <class K>
  K* nearest(double x, double y) const { return static_cast<K*>(nearest(K::info(), x, y)); }
  // Members whose outline holds the point, in creation order.
  template <class K = Entity>
  std::vector<K*> at_point(double x, double y) const {
    std::vector<K*> out;
    for (Entity* e : members(K::info()))
      if (e->m_alive && !e->m_suspended && e->contains(x, y)) out.push_back(static_cast<K*>(e));
    return out;
  }
  // Distance between two outlines, 0 when they overlap.
  static double outline_distance(const Entity& a, const Entity& b);

  int count(const KindInfo& k) const;
  Entity* first(const KindInfo& k) const;
  Entity* nearest(const KindInfo& k, double x, double y) const;
  // Every live member of `k` and its child kinds in creation order (suspended included).
  std::vector<Entity*> members(const KindInfo& k) const;
  // Live entities (suspended included), in creation order.
  std::size_t entity_count() const;

  // ---- the canvas ----
  // The canvas the app draws the frames on (nullptr in tests without one); still pictures
  // are taken from it.
  void set_canvas(Draw* canvas) { m_canvas = canvas; }
  // A still picture of the canvas as last drawn, or nullptr when there is none (the caller
  // then draws its fallback). With `dim` above 0 the canvas is first darkened by that much,
  // so that the picture is the dimmed screen; taken outside the drawing phase this changes
  // nothing seen, since every frame's drawing covers the whole canvas afresh.
  std::shared_ptr<Still> capture_still(double dim = 0);

  // ---- effects ----
  Effects& effects() { return m_effects; }

  // ---- attachments: objects that live as long as the world (the game state record) ----
  template <class T>
  T& attachment() {
    for (auto& a : m_attachments)
      if (a.type == std::type_index(typeid(T))) return *static_cast<T*>(a.ptr.get());
    auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(holder.get());
    m_attachments.push_back({std::type_index(typeid(T)), std::move(holder)});
    return *raw;
  }

  // Draws the open screen's background and every visible entity (used by step(); also by
  // tests that want a picture without running a frame).
  void draw_all(Draw& draw);

 private:
  friend class Entity;
  struct Slot {
    std::unique_ptr<Entity> entity;
    std::uint32_t generation = 1;
  };
  struct Attachment {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };
  class HandlerScope;

  void adopt(std::unique_ptr<Entity> e, const KindInfo& k, double x, double y);
  void kind_lists_grow(int id);
  void perform_pending_switch();
  void switch_now(const std::string& name);
  void end_all_entities();
  std::vector<Entity*> snapshot() const;
  void run_timers();
  void run_input();
  void run_contacts();
  void run_animation();
  void collect_garbage();
  const ScreenDef* find_screen(std::string_view name) const;

  Services* m_services;
  Draw* m_canvas = nullptr;
  std::vector<ScreenDef> m_screens;
  std::string m_screen;
  std::string m_pending;
  bool m_has_pending = false;
  bool m_first_opening = true;
  long long m_openings = 0;
  int m_handler_depth = 0;
  bool m_switching = false;

  std::vector<Slot> m_slots;
  std::vector<std::uint32_t> m_free_slots;
  std::vector<Entity*> m_order;                  // creation order, may hold dead entries
  std::vector<std::vector<Entity*>> m_by_kind;   // direct members per kind id
  std::vector<std::unique_ptr<Entity>> m_graveyard;
  std::uint64_t m_next_serial = 1;
  std::size_t m_live = 0;
  std::size_t m_dead_in_lists = 0;

  std::vector<InputEvent> m_input;
  std::uint64_t m_frame = 0;
  double m_touch_x = 0, m_touch_y = 0;
  bool m_double_tap = true;
  Effects m_effects;
  std::vector<Attachment> m_attachments;
};

template <class K>
void Placements::add(double x, double y, std::function<void(K&)> init) {
  m_list.push_back([x, y, init](World& w) -> Entity* {
    K* e = w.create<K>(x, y);
    if (init && e->alive()) init(*e);
    return e;
  });
}

}  // namespace vm
