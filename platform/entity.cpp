/*
 * Keeps the list of entity kinds and carries out the timer, movement and picture actions that all
 * entities share. Kinds register on the first call of their info(), parents before children, which
 * links them into a tree under Entity. Motion is stored as speed and direction, so the horizontal
 * and vertical setters convert back and forth.
 */
#include "platform/entity.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/log.h"
#include "platform/picture_book.h"
#include "platform/world.h"

namespace vm {

namespace {
// A local static exists from its first use, so kinds may register even during static
// initialisation.
std::vector<KindInfo*>& kinds() {
  static std::vector<KindInfo*> k;
  return k;
}
}  // namespace

const std::vector<KindInfo*>& all_kinds() { return kinds(); }

// The id is the list's size before the append, so it equals the kind's index. A duplicate name is
// logged but still registered.
KindInfo* register_kind(std::string_view name, const KindInfo* parent, int depth) {
  for (KindInfo* k : kinds())
    if (k->name == name) log::error("two entity kinds share the name " + std::string(name));
  auto* k = new KindInfo;  // kinds live for the whole program
  k->name = name;
  k->parent = parent;
  k->id = static_cast<int>(kinds().size());
  k->depth = depth;
  if (parent) const_cast<KindInfo*>(parent)->children.push_back(k);
  kinds().push_back(k);
  return k;
}

void KindInfo::collect(std::vector<const KindInfo*>& out) const {
  out.push_back(this);
  for (const KindInfo* c : children) c->collect(out);
}

const KindInfo& Entity::info() {
  static KindInfo* k = register_kind(kName, nullptr, kDepth);
  return *k;
}

void Entity::on_draw(Draw& draw) { draw_self(draw); }

void Entity::destroy() {
  if (m_world) m_world->destroy(*this);
}

void Entity::set_timer(int n, int frames) {
  if (n < 0 || n >= kTimers) {
    log::error("timer " + std::to_string(n) + " out of range on " + std::string(kind_name()));
    return;
  }
  m_timers[static_cast<std::size_t>(n)] = frames > 0 ? frames : 0;
  m_due &= ~(1u << n);  // re-arming (or disarming) a timer that is due this frame cancels it
}

void Entity::set_hspeed(double h) {
  double v = vspeed();
  speed = std::hypot(h, v);
  if (speed > 0) direction = point_direction(0, 0, h, v);
}

// Moving straight down leaves a tiny rounding residue in hspeed(), which is dropped to keep the
// path vertical. At a standstill the direction becomes 270, whereas set_hspeed() keeps the old
// one.
void Entity::set_vspeed(double v) {
  double h = hspeed();
  if (std::abs(h) < 1e-12) h = 0;
  speed = std::hypot(h, v);
  if (speed > 0) direction = point_direction(0, 0, h, v);
  else direction = 270;
}

void Entity::show(const PictureDef& pic, double new_speed) {
  if (picture != &pic) {
    picture = &pic;
    frame = 0;
  }
  anim_speed = new_speed;
}

void Entity::show(std::string_view picture_name, double new_speed) {
  show(PictureBook::game().get(picture_name), new_speed);
}

int Entity::frame_count() const { return picture ? std::max(1, picture->frames) : 1; }

// Wraps in both directions: with four frames, 5.2 gives 1 and -0.5 gives 3.
int Entity::frame_index() const {
  int n = frame_count();
  int f = static_cast<int>(std::floor(frame));
  f %= n;
  if (f < 0) f += n;
  return f;
}

Rect Entity::outline() const {
  if (!picture) return {x, y, x, y};
  const Rect& b = picture->box;
  double ax = x + (b.x1 - picture->origin_x) * xscale;
  double bx = x + (b.x2 - picture->origin_x) * xscale;
  double ay = y + (b.y1 - picture->origin_y) * yscale;
  double by = y + (b.y2 - picture->origin_y) * yscale;
  // A negative scale swaps the edges, so they are sorted to keep the rectangle's corners in order.
  return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

void Entity::draw_self(Draw& draw) const {
  if (!picture) return;
  draw.sprite(*picture, frame_index(), x, y, xscale, yscale, angle, tint, alpha);
}

}  // namespace vm
