/*
 * Runs the game world one frame at a time: it owns the entities, calls their handlers phase by
 * phase and changes screens. An entity lives in a slot and is found through a handle, while
 * m_order and m_by_kind hold plain pointers in creation order. Each phase of step() works on a
 * copy of the live list, so handlers may create, remove or suspend entities as they run; removed
 * objects wait in m_graveyard until the end of the frame frees them. A screen asked for inside a
 * handler is only recorded, and opens once the outermost handler has returned. Suspended entities
 * stay in the lists but are skipped by every phase of the frame.
 */
#include "platform/world.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/log.h"
#include "platform/services.h"

namespace vm {

// Counts nested handler calls; when the outermost one finishes, a pending screen request
// takes effect.
class World::HandlerScope {
 public:
  explicit HandlerScope(World& w) : m_world(w) { ++m_world.m_handler_depth; }
  ~HandlerScope() {
    // The depth also falls to zero after handlers that a switch itself runs; m_switching keeps
    // those from starting a second switch inside the first, and the loop in
    // perform_pending_switch() picks their request up.
    if (--m_world.m_handler_depth == 0 && m_world.m_has_pending && !m_world.m_switching)
      m_world.perform_pending_switch();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  World& m_world;
};

namespace {

// Runs one handler of `e` unless it has been removed or suspended since the phase (or the
// event) chose it.
template <class F>
void call(Entity& e, F&& f) {
  if (e.alive() && !e.suspended()) f();
}

// The entity that covers the screen in front of every other cover (the last of them to be
// drawn), or nullptr: what it covers takes no touch on itself.
const Entity* frontmost_cover(const std::vector<Entity*>& live) {
  // Smaller depths are in front. With covers at depths 10, 5 and 5 in creation order, the third
  // wins, because <= lets a later equal replace an earlier one.
  const Entity* front = nullptr;
  for (const Entity* e : live)  // creation order: a later one at the same depth is drawn over
    if (e->covers_screen && e->visible && (!front || e->depth <= front->depth)) front = e;
  return front;
}

// Whether `e` is drawn behind `cover` (a larger depth, or the same depth and created first).
bool drawn_behind(const Entity& e, const Entity& cover) {
  if (&e == &cover) return false;
  // This has to match the order in draw_all(). Behind a cover of depth 5 and serial 8 lie an
  // entity of depth 6 and one of depth 5 with serial 3, but not one of depth 5 with serial 9.
  return e.depth > cover.depth || (e.depth == cover.depth && e.serial() < cover.serial());
}

// A kind and every kind below it, computed once per kind; kinds only ever join the table,
// so the lists are rebuilt only when a new kind has registered.
const std::vector<const KindInfo*>& family_of(const KindInfo& k) {
  // The returned reference lasts until a later call clears or grows the table, so finish with it
  // before running a handler that could query another kind.
  static std::vector<std::vector<const KindInfo*>> cache;
  static std::size_t known = 0;
  if (known != all_kinds().size()) {
    cache.clear();
    known = all_kinds().size();
  }
  if (cache.size() <= static_cast<std::size_t>(k.id)) cache.resize(static_cast<std::size_t>(k.id) + 1);
  std::vector<const KindInfo*>& f = cache[static_cast<std::size_t>(k.id)];
  if (f.empty()) k.collect(f);
  return f;
}

}  // namespace

World::World(Services* services) : m_services(services) {}

World::~World() {
  // Ending the run: entities go without their removal handlers, as on a screen change.
  for (Slot& s : m_slots) s.entity.reset();
}

Services& World::services() const {
  // The return type is a reference, so there is no way to report absence and the program ends
  // here. step() tests m_services itself, so a world without services still runs while no entity
  // asks for them.
  if (!m_services) {
    log::error("an entity asked for platform services in a world that has none");
    std::abort();
  }
  return *m_services;
}

std::shared_ptr<Still> World::capture_still(double dim) {
  if (!m_canvas) return nullptr;
  // The dimming is painted onto the canvas itself before the copy is taken, so it stays there
  // until draw_all() repaints the frame.
  if (dim > 0) m_canvas->fill_rect({0, 0, 720, 1280}, kBlack, dim);
  return m_canvas->capture_still();
}

// ---------------------------------------------------------------- screens

void World::add_screen(ScreenDef def) {
  // A definition with a known name replaces the old one in place. Its position matters, since
  // next_screen() and previous_screen() follow the order of this list.
  for (ScreenDef& s : m_screens)
    if (s.name == def.name) {
      s = std::move(def);
      return;
    }
  m_screens.push_back(std::move(def));
}

bool World::has_screen(std::string_view name) const { return find_screen(name) != nullptr; }

const ScreenDef* World::find_screen(std::string_view name) const {
  for (const ScreenDef& s : m_screens)
    if (s.name == name) return &s;
  return nullptr;
}

std::string_view World::screen_after(std::string_view name) const {
  // Writing i + 1 < size() keeps an empty list from wrapping below zero. The last screen and an
  // unknown name both give an empty view.
  for (std::size_t i = 0; i + 1 < m_screens.size(); ++i)
    if (m_screens[i].name == name) return m_screens[i + 1].name;
  return {};
}

void World::open_screen(std::string_view name) {
  if (!find_screen(name)) {
    log::error("request to open unknown screen \"" + std::string(name) + "\"");
    return;
  }
  // The name is copied because it may be a view of m_screen or of a list entry. A second request
  // before the switch overwrites the first, so the latest one wins.
  m_pending = std::string(name);
  m_has_pending = true;
  if (m_handler_depth == 0 && !m_switching) perform_pending_switch();
}

void World::restart_screen() {
  if (!m_screen.empty()) open_screen(m_screen);
}

void World::next_screen() {
  std::string_view next = screen_after(m_screen);
  if (next.empty()) {
    log::warn("no screen after \"" + m_screen + "\"");
    return;
  }
  open_screen(next);
}

void World::previous_screen() {
  for (std::size_t i = 1; i < m_screens.size(); ++i)
    if (m_screens[i].name == m_screen) {
      open_screen(m_screens[i - 1].name);
      return;
    }
  log::warn("no screen before \"" + m_screen + "\"");
}

void World::perform_pending_switch() {
  // While this is set, open_screen() only records a name, so handlers run by the switch cannot
  // re-enter it; the loop goes round again for whatever they asked.
  m_switching = true;
  int switches = 0;
  while (m_has_pending) {
    // Screens that redirect to each other would loop for ever: 64 switches are carried out in a
    // row and the 65th request is dropped.
    if (++switches > 64) {
      log::error("screens keep requesting each other; stopped at \"" + m_pending + "\"");
      m_has_pending = false;
      break;
    }
    if (!m_screen.empty()) {
      for (Entity* e : snapshot())
        if (!e->m_suspended) {
          HandlerScope scope(*this);
          call(*e, [&] { e->on_screen_end(); });
        }
    }
    // The name is taken after the on_screen_end() handlers, so a request made by one of them
    // replaces the original target. Moving it to a local also lets handlers inside switch_now()
    // set m_pending freely.
    std::string name = std::move(m_pending);
    m_has_pending = false;
    switch_now(name);
  }
  m_switching = false;
}

void World::switch_now(const std::string& name) {
  const ScreenDef* def = find_screen(name);
  // The old entities go before the layout runs, so creation handlers of the new screen find none
  // of them in queries.
  end_all_entities();
  m_effects.clear();
  m_screen = name;
  ++m_openings;
  Placements placements;
  if (def && def->layout) def->layout(placements);
  for (const auto& make : placements.list()) {
    make(*this);
    if (m_has_pending) return;  // a creation handler asked for another screen: stop placing
  }
  // A redirect during placement returns before this point with the flag still set, so
  // on_game_start() then goes to the entities of the screen that does get placed in full.
  if (m_first_opening) {
    m_first_opening = false;
    for (Entity* e : snapshot())
      if (!e->m_suspended) {
        HandlerScope scope(*this);
        call(*e, [&] { e->on_game_start(); });
        if (m_has_pending) return;
      }
  }
  // A fresh snapshot, so entities created by the on_game_start() handlers get on_screen_start()
  // too.
  for (Entity* e : snapshot())
    if (!e->m_suspended) {
      HandlerScope scope(*this);
      call(*e, [&] { e->on_screen_start(); });
      if (m_has_pending) return;
    }
}

// Removes everything without calling on_destroy(). The objects move to the graveyard instead of
// being freed, because a phase of step() may still be walking a snapshot that points at them.
void World::end_all_entities() {
  for (Entity* e : m_order) {
    // An entity that died earlier in the frame is still listed, but its slot may already hold a
    // newer entity, which its old index would wrongly release a second time.
    if (!e->m_alive) continue;
    e->m_alive = false;
    Slot& s = m_slots[e->m_handle.index];
    m_graveyard.push_back(std::move(s.entity));
    ++s.generation;
    m_free_slots.push_back(e->m_handle.index);
  }
  m_order.clear();
  for (auto& list : m_by_kind) list.clear();
  m_live = 0;
  m_dead_in_lists = 0;
}

// ---------------------------------------------------------------- creation and removal

void World::kind_lists_grow(int id) {
  if (static_cast<int>(m_by_kind.size()) <= id) m_by_kind.resize(static_cast<std::size_t>(id) + 1);
}

// Takes ownership, preferring a freed slot to a new one. Handle, position, depth and lists are all
// set before on_create(), so the handler can already be found by queries, move itself or destroy
// itself.
void World::adopt(std::unique_ptr<Entity> owned, const KindInfo& k, double x, double y) {
  Entity* e = owned.get();
  std::uint32_t index;
  if (!m_free_slots.empty()) {
    index = m_free_slots.back();
    m_free_slots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(m_slots.size());
    m_slots.emplace_back();
  }
  Slot& slot = m_slots[index];
  slot.entity = std::move(owned);
  e->m_world = this;
  // The handle carries the slot's current generation. If slot 2 is at generation 5, the handle is
  // {2, 5}; removal raises the slot to 6 and peek() refuses the old handle from then on.
  e->m_handle = {index, slot.generation};
  e->m_serial = m_next_serial++;
  e->x = x;
  e->y = y;
  e->depth = k.depth;
  m_order.push_back(e);
  kind_lists_grow(k.id);
  m_by_kind[static_cast<std::size_t>(k.id)].push_back(e);
  ++m_live;
  HandlerScope scope(*this);
  e->on_create();
}

void World::destroy(Entity& e) {
  if (!e.m_alive || e.m_world != this) return;
  // Cleared before on_destroy() runs, so queries made in the handler skip this entity and a second
  // destroy() from inside it returns at once.
  e.m_alive = false;
  --m_live;
  ++m_dead_in_lists;
  {
    HandlerScope scope(*this);
    e.on_destroy();
  }
  // The object stays in the graveyard until the frame ends, so the handler that removed it
  // can run on to its end.
  Slot& s = m_slots[e.m_handle.index];
  // The slot is looked up after the handler, not before, because on_destroy() may create entities
  // and so make m_slots reallocate.
  if (s.entity.get() == &e) {
    m_graveyard.push_back(std::move(s.entity));
    ++s.generation;
    m_free_slots.push_back(e.m_handle.index);
  }
}

void World::collect_garbage() {
  // The lists must be purged before the graveyard is emptied: the tests read m_alive from the dead
  // objects themselves. erase_if keeps the order, so the lists stay sorted by creation.
  if (m_dead_in_lists > 0) {
    std::erase_if(m_order, [](Entity* e) { return !e->m_alive; });
    for (auto& list : m_by_kind) std::erase_if(list, [](Entity* e) { return !e->m_alive; });
    m_dead_in_lists = 0;
  }
  m_graveyard.clear();
}

// Suspended entities are included, unlike in count().
std::size_t World::entity_count() const { return m_live; }

// ---------------------------------------------------------------- suspension

void World::suspend(Entity& e) {
  if (e.m_alive) e.m_suspended = true;
}

void World::resume(Entity& e) {
  if (e.m_alive) e.m_suspended = false;
}

void World::suspend_kind(const KindInfo& k) {
  // members() returns suspended entities too, which resume_kind() depends on, and covers the kinds
  // below k.
  for (Entity* e : members(k)) e->m_suspended = true;
}

void World::resume_kind(const KindInfo& k) {
  for (Entity* e : members(k)) e->m_suspended = false;
}

void World::suspend_all_except(std::initializer_list<const Entity*> keep,
                               std::initializer_list<const KindInfo*> keep_kinds) {
  for (Entity* e : m_order) {
    if (!e->m_alive) continue;
    if (std::find(keep.begin(), keep.end(), e) != keep.end()) continue;
    bool kept = false;
    for (const KindInfo* k : keep_kinds)
      if (e->kind().is(k)) kept = true;
    if (!kept) e->m_suspended = true;
  }
}

void World::resume_all() {
  for (Entity* e : m_order)
    if (e->m_alive) e->m_suspended = false;
}

// ---------------------------------------------------------------- queries

Entity* World::peek(Handle h) const {
  // Finds a live entity even if it is suspended; get() adds that test. A reused slot fails on the
  // generation, and an entity inside its own on_destroy() fails on m_alive.
  if (!h.valid() || h.index >= m_slots.size()) return nullptr;
  const Slot& s = m_slots[h.index];
  if (s.generation != h.generation || !s.entity || !s.entity->m_alive) return nullptr;
  return s.entity.get();
}

Entity* World::get(Handle h) const {
  Entity* e = peek(h);
  return e && !e->m_suspended ? e : nullptr;
}

std::vector<Entity*> World::members(const KindInfo& k) const {
  const std::vector<const KindInfo*>& family = family_of(k);
  std::vector<Entity*> out;
  // A kind with nothing below it has a single list, already in creation order, so the sort by
  // serial is needed only when several lists are merged.
  if (family.size() == 1) {
    if (k.id < static_cast<int>(m_by_kind.size()))
      for (Entity* e : m_by_kind[static_cast<std::size_t>(k.id)])
        if (e->m_alive) out.push_back(e);
    return out;
  }
  for (const KindInfo* f : family) {
    if (f->id >= static_cast<int>(m_by_kind.size())) continue;
    for (Entity* e : m_by_kind[static_cast<std::size_t>(f->id)])
      if (e->m_alive) out.push_back(e);
  }
  std::sort(out.begin(), out.end(),
            [](const Entity* a, const Entity* b) { return a->m_serial < b->m_serial; });
  return out;
}

int World::count(const KindInfo& k) const {
  const std::vector<const KindInfo*>& family = family_of(k);
  int n = 0;
  for (const KindInfo* f : family) {
    if (f->id >= static_cast<int>(m_by_kind.size())) continue;
    for (Entity* e : m_by_kind[static_cast<std::size_t>(f->id)])
      if (e->m_alive && !e->m_suspended) ++n;
  }
  return n;
}

Entity* World::first(const KindInfo& k) const {
  const std::vector<const KindInfo*>& family = family_of(k);
  Entity* best = nullptr;
  for (const KindInfo* f : family) {
    if (f->id >= static_cast<int>(m_by_kind.size())) continue;
    for (Entity* e : m_by_kind[static_cast<std::size_t>(f->id)])
      if (e->m_alive && !e->m_suspended) {
        // The first active member of each list is that list's oldest, so only these are compared
        // by serial across the family.
        if (!best || e->m_serial < best->m_serial) best = e;
        break;  // lists are in creation order
      }
  }
  return best;
}

Entity* World::nearest(const KindInfo& k, double x, double y) const {
  const std::vector<const KindInfo*>& family = family_of(k);
  Entity* best = nullptr;
  double best_d = 0;
  for (const KindInfo* f : family) {
    if (f->id >= static_cast<int>(m_by_kind.size())) continue;
    for (Entity* e : m_by_kind[static_cast<std::size_t>(f->id)]) {
      if (!e->m_alive || e->m_suspended) continue;
      // Squared distances order the same as real ones and save the root: from (0, 0), a member at
      // (3, 4) scores 25 and beats one at (0, 6) with 36. It measures to the entity's position,
      // not its outline.
      double d = (e->x - x) * (e->x - x) + (e->y - y) * (e->y - y);
      // Equally near members: the oldest wins.
      if (!best || d < best_d || (d == best_d && e->m_serial < best->m_serial)) {
        best = e;
        best_d = d;
      }
    }
  }
  return best;
}

double World::outline_distance(const Entity& a, const Entity& b) {
  return rect_distance(a.outline(), b.outline());
}

// Copied because handlers can append to m_order or clear it while a phase is looping. An entity
// created during a phase is missing from that phase's copy and joins at the next snapshot.
std::vector<Entity*> World::snapshot() const {
  std::vector<Entity*> out;
  out.reserve(m_order.size());
  for (Entity* e : m_order)
    if (e->m_alive) out.push_back(e);
  return out;
}

// ---------------------------------------------------------------- the frame

void World::step(Draw* draw) {
  ++m_frame;
  run_timers();
  run_input();
  for (Entity* e : snapshot())
    if (e->m_alive && !e->m_suspended) {
      HandlerScope scope(*this);
      e->on_update();
    }
  // Movement waits until every on_update() has run, so no update sees some entities moved and
  // others not yet.
  for (Entity* e : snapshot())
    if (e->m_alive && !e->m_suspended && e->speed != 0) {
      e->x += lengthdir_x(e->speed, e->direction);
      e->y += lengthdir_y(e->speed, e->direction);
    }
  const Rect screen_area{0, 0, static_cast<double>(kWidth), static_cast<double>(kHeight)};
  for (Entity* e : snapshot())
    if (e->m_alive && !e->m_suspended) {
      Rect r = e->outline();
      // The comparisons are strict: an outline whose right edge is exactly at 0 still counts as on
      // screen. The handler runs on every frame the entity is outside, not just when it crosses
      // the edge.
      bool outside = r.x2 < screen_area.x1 || r.x1 > screen_area.x2 || r.y2 < screen_area.y1 ||
                     r.y1 > screen_area.y2;
      if (outside) {
        HandlerScope scope(*this);
        e->on_outside();
      }
    }
  run_contacts();
  run_animation();
  NullDraw null_draw;
  // Without a canvas the drawing handlers still run, against a NullDraw, so anything else they do
  // happens either way.
  draw_all(draw ? *draw : null_draw);
  if (m_services) m_services->audio().tick();
  // This comes last, because every phase above may hold pointers to entities removed during the
  // frame.
  collect_garbage();
}

void World::run_timers() {
  // Every count drops before any timer fires: a timer that one entity's timer handler arms
  // on another entity then starts from the same point whichever of the two is older, and
  // fires n frames later like any other.
  std::vector<Entity*> all = snapshot();
  for (Entity* e : all) {
    if (e->m_suspended) continue;
    for (int i = 0; i < Entity::kTimers; ++i) {
      int& t = e->m_timers[static_cast<std::size_t>(i)];
      // Zero means not armed. A count of 3 goes 2, 1, 0 and falls due on the third run. Due timers
      // become bits in m_due, so timers 0 and 2 together give 1 + 4 = 5; suspended entities do not
      // count down.
      if (t > 0 && --t == 0) e->m_due |= 1u << i;
    }
  }
  for (Entity* e : all) {
    for (int i = 0; i < Entity::kTimers && e->m_due; ++i) {
      if (!(e->m_due & (1u << i))) continue;
      if (!e->m_alive || e->m_suspended) break;  // a suspended entity keeps its due timers
      // The bit is cleared before the call, so the timer cannot fire twice for one expiry,
      // whatever the handler does.
      e->m_due &= ~(1u << i);
      HandlerScope scope(*this);
      e->on_timer(i);
    }
  }
}

void World::run_input() {
  std::vector<InputEvent> events;
  // Swapping empties the queue first, so input that a handler adds waits for the next frame
  // instead of extending this loop.
  events.swap(m_input);
  for (const InputEvent& ev : events) {
    std::vector<Entity*> all = snapshot();
    // Those suspended when the event starts are dropped here, so an entity that one handler
    // resumes does not receive the same event. The list is rebuilt for each event, so the next one
    // sees the change.
    std::erase_if(all, [](Entity* e) { return e->m_suspended; });
    switch (ev.type) {
      case InputEvent::Type::Press:
      case InputEvent::Type::Release: {
        m_touch_x = ev.x;
        m_touch_y = ev.y;
        // The entities under the touch are chosen before any handler runs, so one that moves or
        // removes something does not change who else was hit; call() still leaves out those
        // removed or suspended meanwhile.
        std::vector<Entity*> over;
        const Entity* cover = frontmost_cover(all);
        for (Entity* e : all)
          if (e->visible && e->picture && e->contains(ev.x, ev.y) && !(cover && drawn_behind(*e, *cover)))
            over.push_back(e);
        bool press = ev.type == InputEvent::Type::Press;
        for (Entity* e : over) {
          HandlerScope scope(*this);
          call(*e, [&] { press ? e->on_press(ev.x, ev.y) : e->on_release(ev.x, ev.y); });
        }
        // The anywhere handlers follow the direct ones and ignore covers, visibility and pictures.
        for (Entity* e : all) {
          HandlerScope scope(*this);
          call(*e, [&] {
            press ? e->on_press_anywhere(ev.x, ev.y) : e->on_release_anywhere(ev.x, ev.y);
          });
        }
        break;
      }
      case InputEvent::Type::BackPress:
        for (Entity* e : all) {
          HandlerScope scope(*this);
          call(*e, [&] { e->on_back_press(); });
        }
        break;
      case InputEvent::Type::Back:
        for (Entity* e : all) {
          HandlerScope scope(*this);
          call(*e, [&] { e->on_back_key(); });
        }
        break;
      case InputEvent::Type::RewardAnswer:
        for (Entity* e : all) {
          HandlerScope scope(*this);
          call(*e, [&] { e->on_reward_answer(ev.answer); });
        }
        break;
      case InputEvent::Type::Key:
        for (Entity* e : all) {
          HandlerScope scope(*this);
          call(*e, [&] { e->on_key(ev.key); });
        }
        break;
    }
  }
}

namespace {

// A spatial hash of 64-pixel cells, stored flat (counting sort by bucket): an entity goes
// into every cell its outline covers, and a cell's entities are found through its bucket.
// Unbounded (entities far off screen are found too) and linear in the number of entities
// for a fixed density.
class ContactGrid {
 public:
  static constexpr double kCell = 64;

  void build(const std::vector<Entity*>& entities) {
    // The bucket count is a power of two so that a mask can replace a division, and at least twice
    // the number of entities: 100 entities lead from 64 through 128 to 256.
    std::size_t want = 64;
    while (want < entities.size() * 2) want *= 2;
    m_mask = want - 1;
    m_start.assign(want + 1, 0);
    m_cells.clear();
    for (std::size_t i = 0; i < entities.size(); ++i) {
      long long c1, r1, c2, r2;
      span(entities[i]->outline(), c1, r1, c2, r2);
      for (long long row = r1; row <= r2; ++row)
        for (long long col = c1; col <= c2; ++col) {
          std::size_t b = bucket(col, row);
          m_cells.push_back({b, static_cast<int>(i)});
          ++m_start[b + 1];
        }
    }
    // Running sums turn counts into ranges: counts 2, 0, 1 become starts 0, 2, 2, 3, so bucket 0
    // holds entries 0 and 1, bucket 1 is empty and bucket 2 holds entry 2.
    for (std::size_t b = 0; b < want; ++b) m_start[b + 1] += m_start[b];
    m_entries.resize(m_cells.size());
    // A second copy of the starts serves as write positions, leaving m_start intact for visit().
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    for (const auto& [b, i] : m_cells) m_entries[m_fill[b]++] = i;
  }
  // May call fn several times with the same index, when an entity spans several cells or two cells
  // share a bucket, and with entities that are not near at all. The caller must drop repeats and
  // test the outlines.
  template <class Fn>
  void visit(const Rect& r, Fn&& fn) const {
    long long c1, r1, c2, r2;
    span(r, c1, r1, c2, r2);
    for (long long row = r1; row <= r2; ++row)
      for (long long col = c1; col <= c2; ++col) {
        std::size_t b = bucket(col, row);
        for (std::size_t k = m_start[b]; k < m_start[b + 1]; ++k) fn(m_entries[k]);
      }
  }

 private:
  static long long cell(double v) {
    // NaN passes through clamp, and converting it to an integer is undefined, so it is caught
    // first. floor rather than truncation keeps cells even across zero: -10 falls in cell -1, 10
    // in cell 0 and 130 in cell 2.
    if (!(v == v)) return 0;  // NaN
    return static_cast<long long>(std::floor(std::clamp(v, -1e7, 1e7) / kCell));
  }
  static void span(const Rect& r, long long& c1, long long& r1, long long& c2, long long& r2) {
    c1 = cell(r.x1);
    c2 = cell(r.x2);
    r1 = cell(r.y1);
    r2 = cell(r.y2);
    // A huge outline covers at most 64 cells a side; the exact test still decides.
    c2 = std::min(c2, c1 + 63);
    r2 = std::min(r2, r1 + 63);
  }
  std::size_t bucket(long long col, long long row) const {
    auto h = static_cast<std::uint64_t>(col) * 0x9E3779B97F4A7C15ull ^
             static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4Full;
    // The mask keeps just the low bits, so the high ones are folded down first. The unsigned casts
    // make negative cells wrap in a defined way.
    return static_cast<std::size_t>((h ^ (h >> 29)) & m_mask);
  }
  std::size_t m_mask = 0;
  std::vector<std::size_t> m_start, m_fill;
  std::vector<std::pair<std::size_t, int>> m_cells;
  std::vector<int> m_entries;
};

}  // namespace

void World::run_contacts() {
  std::vector<Entity*> all = snapshot();
  // Which kinds are the target of some contact handler of a kind with live members.
  std::vector<const KindInfo*> targets;
  bool any_handler = false;
  for (Entity* e : all)
    if (!e->kind().contacts.empty()) {
      any_handler = true;
      for (const ContactEntry& c : e->kind().contacts)
        if (std::find(targets.begin(), targets.end(), c.target) == targets.end())
          targets.push_back(c.target);
    }
  if (!any_handler) return;

  // Kept between frames so that its vectors reuse their memory.
  static thread_local ContactGrid grid;
  std::vector<Entity*> participants;
  std::vector<int> stamp;
  for (Entity* e : all) {
    if (e->m_suspended || !e->picture) continue;
    bool is_target = false;
    for (const KindInfo* t : targets)
      if (e->kind().is(t)) {
        is_target = true;
        break;
      }
    if (!is_target) continue;
    participants.push_back(e);
  }
  grid.build(participants);
  stamp.assign(participants.size(), -1);

  std::vector<int> candidates;
  int pass = 0;
  for (Entity* self : all) {
    const auto& entries = self->kind().contacts;
    if (entries.empty() || !self->m_alive || self->m_suspended || !self->picture) continue;
    // A new pass number makes all earlier stamps stale at once, so the array need not be cleared
    // for each entity. Passes start at 1 and the stamps at -1, so nothing matches by accident.
    ++pass;
    candidates.clear();
    Rect self_rect = self->outline();
    grid.visit(self_rect, [&](int i) {
      if (stamp[static_cast<std::size_t>(i)] != pass) {
        stamp[static_cast<std::size_t>(i)] = pass;
        candidates.push_back(i);
      }
    });
    // The grid yields indices in cell order; sorting makes handlers run oldest partner first,
    // wherever the entities stand.
    std::sort(candidates.begin(), candidates.end());  // participants are in creation order
    for (int i : candidates) {
      Entity* other = participants[static_cast<std::size_t>(i)];
      // An entity can be in the grid as a target of its own kind, so it must not meet itself.
      // Earlier handlers may also have removed a candidate since it was collected.
      if (other == self || !other->m_alive || other->m_suspended) continue;
      if (!self_rect.overlaps(other->outline())) continue;
      for (const ContactEntry& c : entries) {
        if (!other->kind().is(c.target)) continue;
        {
          HandlerScope scope(*this);
          c.handler(*self, *other);
        }
        // The handler may have moved self, so later candidates are tested against its new outline.
        // Remaining entries for the current pair run without another overlap test.
        self_rect = self->outline();
        if (!self->m_alive || self->m_suspended || !other->m_alive || other->m_suspended) break;
      }
      if (!self->m_alive || self->m_suspended) break;
    }
  }
}

void World::run_animation() {
  for (Entity* e : snapshot()) {
    if (!e->m_alive || e->m_suspended || !e->picture || e->anim_speed == 0) continue;
    double n = e->frame_count();
    e->frame += e->anim_speed;
    bool ended = false;
    if (e->frame >= n) {
      // Wrapping keeps the fraction, so speeds such as 0.75 stay even: with 4 frames, 3.5 + 0.75 =
      // 4.25 becomes 0.25. Playing backwards, 0.25 - 0.5 = -0.25 becomes 3.75.
      e->frame = std::fmod(e->frame, n);
      ended = true;
    } else if (e->frame < 0) {
      e->frame = std::fmod(e->frame, n) + n;
      // An exact negative multiple of n, or a value so slightly below zero that adding n rounds to
      // n, would land one past the last frame.
      if (e->frame >= n) e->frame = 0;
      ended = true;
    }
    if (ended) {
      HandlerScope scope(*this);
      e->on_animation_end();
    }
  }
  m_effects.advance();
}

void World::draw_all(Draw& draw) {
  // The canvas keeps the last frame until now (still pictures taken earlier in the frame
  // copy it); a frame starts from black, so no trace of the last one shows through.
  draw.fill_rect({0, 0, kWidth, kHeight}, kBlack);
  if (const ScreenDef* def = find_screen(m_screen); def && def->background) def->background(draw);
  // Effects are drawn in two layers, this one behind the entities and the other in front of them
  // after the loop.
  m_effects.draw(draw, false);
  std::vector<Entity*> shown;
  shown.reserve(m_order.size());
  for (Entity* e : m_order)
    if (e->m_alive && !e->m_suspended && e->visible) shown.push_back(e);
  // Larger depths are painted first. The sort must be stable: entities of equal depth keep
  // creation order, which the touch tests in drawn_behind() rely on.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
  for (Entity* e : shown) {
    // An on_draw() handler may have hidden, suspended or removed an entity still waiting in the
    // list.
    if (!e->m_alive || e->m_suspended || !e->visible) continue;
    HandlerScope scope(*this);
    e->on_draw(draw);
  }
  m_effects.draw(draw, true);
}

}  // namespace vm
