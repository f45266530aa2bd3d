// Entities and kinds: the objects that stand on a screen. Every entity is a member of one
// kind, a C++ class registered under its name; a kind may have a parent kind, whose
// handlers serve it where it defines none and whose queries reach it. The rules of the
// runtime are in docs/architecture.md.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vm {

class Draw;
class Entity;
class World;
struct PictureDef;

// A safe reference to an entity: its slot and the slot's generation. Never dangles:
// World::get() answers nullptr once the entity is removed (or while it is suspended).
struct Handle {
  std::uint32_t index = 0xffffffffu;
  std::uint32_t generation = 0;
  bool valid() const { return index != 0xffffffffu; }
  bool operator==(const Handle&) const = default;
};

struct KindInfo;

// One contact handler of a kind: runs for every frame of overlap with a member of `target`
// (or of any of its child kinds).
struct ContactEntry {
  const KindInfo* target;
  std::function<void(Entity& self, Entity& other)> handler;
};

struct KindInfo {
  std::string_view name;
  const KindInfo* parent = nullptr;
  int id = 0;          // dense, in order of registration
  int depth = 0;       // default drawing depth of new members
  std::vector<const KindInfo*> children;  // direct children
  std::vector<ContactEntry> contacts;     // inherited entries first, own ones replacing
                                          // an inherited entry of the same target

  bool is(const KindInfo* k) const {
    for (const KindInfo* p = this; p; p = p->parent)
      if (p == k) return true;
    return false;
  }
  // This kind and every kind below it.
  void collect(std::vector<const KindInfo*>& out) const;
};

// Every kind created so far, by id.
const std::vector<KindInfo*>& all_kinds();
KindInfo* register_kind(std::string_view name, const KindInfo* parent, int depth);

template <class Self>
class ContactTable {
 public:
  explicit ContactTable(KindInfo& info) : m_info(info) {}
  // A handler `void Self::handler(Other&)` for contacts with members of Other.
  template <class Other, class Owner>
  void on(void (Owner::*fn)(Other&)) {
    const KindInfo* target = &Other::info();
    auto call = [fn](Entity& self, Entity& other) {
      (static_cast<Self&>(self).*fn)(static_cast<Other&>(other));
    };
    for (ContactEntry& e : m_info.contacts)
      if (e.target == target) {
        e.handler = call;
        return;
      }
    m_info.contacts.push_back({target, call});
  }

 private:
  KindInfo& m_info;
};

class Entity {
 public:
  static constexpr int kTimers = 12;
  static constexpr std::string_view kName = "Entity";
  static constexpr int kDepth = 0;

  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  static const KindInfo& info();
  virtual const KindInfo& kind() const { return info(); }
  std::string_view kind_name() const { return kind().name; }
  template <class K>
  bool is() const {
    return kind().is(&K::info());
  }

  // ---- handlers (all optional) ----
  virtual void on_create() {}
  virtual void on_update() {}
  virtual void on_draw(Draw& draw);  // draws the entity's own picture
  virtual void on_destroy() {}
  virtual void on_timer(int /*n*/) {}
  virtual void on_press(double /*x*/, double /*y*/) {}
  virtual void on_release(double /*x*/, double /*y*/) {}
  virtual void on_press_anywhere(double /*x*/, double /*y*/) {}
  virtual void on_release_anywhere(double /*x*/, double /*y*/) {}
  virtual void on_back_press() {}  // the device back key goes down
  virtual void on_back_key() {}    // the device back key is released: where it acts
  virtual void on_key(char /*letter*/) {}  // a letter key of a keyboard, lower case
  virtual void on_outside() {}        // each frame it is wholly outside the screen area
  virtual void on_animation_end() {}
  virtual void on_screen_start() {}
  virtual void on_screen_end() {}
  virtual void on_game_start() {}
  virtual void on_reward_answer(int /*type*/) {}

  // ---- identity ----
  World& world() const { return *m_world; }
  Handle handle() const { return m_handle; }
  std::uint64_t serial() const { return m_serial; }  // creation order
  bool alive() const { return m_alive; }
  bool suspended() const { return m_suspended; }

  // ---- actions ----
  void destroy();
  void set_timer(int n, int frames);  // frames <= 0 disarms; re-arming restarts
  void cancel_timer(int n) { set_timer(n, 0); }
  int timer(int n) const { return m_timers[static_cast<std::size_t>(n)]; }  // 0 = idle

  // ---- position and movement ----
  double x = 0, y = 0;
  double speed = 0;       // pixels per frame along `direction`
  double direction = 0;   // degrees, 0 right, 270 down
  double hspeed() const { return lengthdir_x(speed, direction); }
  double vspeed() const { return lengthdir_y(speed, direction); }
  void set_hspeed(double h);
  void set_vspeed(double v);  // positive = downward

  // ---- picture ----
  const PictureDef* picture = nullptr;
  double frame = 0;         // current frame, fractional
  double anim_speed = 1;    // frames advanced per game frame; 0 holds still
  double xscale = 1, yscale = 1;
  double angle = 0;         // drawn rotation; does not turn the outline box
  Color tint = kWhite;
  double alpha = 1;
  int depth = 0;            // larger draws further back; equal depth draws in creation order
  bool visible = true;      // hidden: not drawn, takes no touch, still updates and contacts
  // Draws over the whole canvas (a still picture of the screen): while it stands, visible and
  // unsuspended, the entities drawn behind it take no touch on themselves.
  bool covers_screen = false;

  // Shows `pic` from its first frame at `speed` frames per game frame (unchanged when the
  // same picture is shown again).
  void show(const PictureDef& pic, double speed);
  void show(std::string_view picture_name, double speed);
  int frame_index() const;
  int frame_count() const;

  // The outline box in canvas coordinates: the picture's box scaled by xscale and yscale
  // around the origin; a point at the position when there is no picture.
  Rect outline() const;
  bool contains(double px, double py) const { return outline().contains(px, py); }
  // The picture's frame drawn at the entity's own place, scale, rotation, tint and alpha.
  void draw_self(Draw& draw) const;

 private:
  friend class World;
  World* m_world = nullptr;
  Handle m_handle;
  std::uint64_t m_serial = 0;
  bool m_alive = true;
  bool m_suspended = false;
  std::array<int, kTimers> m_timers{};
  std::uint32_t m_due = 0;  // timers that reached 0 in this frame's timer phase
};

// Base of every kind: `class Mon7 final : public Kind<Mon7, WarriorParent>` with
// `static constexpr std::string_view kName = "Mon7";`, optionally `kDepth` and
// `static void contacts(ContactTable<Mon7>&)`.
template <class Self, class Parent = Entity>
class Kind : public Parent {
 public:
  static const KindInfo& info() {
    static KindInfo* k = make_info();
    return *k;
  }
  const KindInfo& kind() const override { return info(); }

 private:
  static KindInfo* make_info() {
    const KindInfo& parent = Parent::info();
    KindInfo* k = register_kind(Self::kName, &parent, Self::kDepth);
    k->contacts = parent.contacts;
    if constexpr (requires(ContactTable<Self>& t) { Self::contacts(t); }) {
      ContactTable<Self> table(*k);
      Self::contacts(table);
    }
    return k;
  }
};

}  // namespace vm
