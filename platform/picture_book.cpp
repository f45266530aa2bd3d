// The picture book's store. Entries live behind unique_ptr so the references handed out stay
// valid as the book grows; replacing an entry rewrites it in place for the same reason.
#include "platform/picture_book.h"

#include <utility>

#include "platform/color.h"
#include "platform/draw.h"
#include "platform/log.h"

namespace vm {
namespace {

// Built at the first miss and kept outside the book, so find() still answers nullptr for the name
// and a later add() of it takes effect. The painter fills the whole 32 x 32 frame whatever frame
// number it is given.
const PictureDef& placeholder() {
  static const PictureDef def = [] {
    PictureDef d;
    d.name = "(missing)";
    d.width = 32;
    d.height = 32;
    d.origin_x = 16;
    d.origin_y = 16;
    d.box = {0, 0, 32, 32};
    d.paint = [](Draw& canvas, int) { canvas.fill_rect({0, 0, 32, 32}, Color{255, 0, 255, 255}); };
    return d;
  }();
  return def;
}

}  // namespace

PictureBook& PictureBook::game() {
  static PictureBook book;
  return book;
}

PictureDef centred_picture(std::string name, int frames, int w, int h,
                           std::function<void(Draw&, int)> paint) {
  PictureDef p;
  p.name = std::move(name);
  p.frames = frames;
  p.width = w;
  p.height = h;
  p.origin_x = w / 2.0;
  p.origin_y = h / 2.0;
  p.box = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  p.paint = std::move(paint);
  return p;
}

const PictureDef& PictureBook::add(PictureDef def) {
  // Replacing assigns into the existing object, so references handed out earlier show the new
  // picture, and its place in the order of all() is unchanged.
  if (auto it = m_by_name.find(def.name); it != m_by_name.end()) {
    *it->second = std::move(def);
    return *it->second;
  }
  m_defs.push_back(std::make_unique<PictureDef>(std::move(def)));
  PictureDef* stored = m_defs.back().get();
  // `def` has been moved from by now, so the key is copied from the stored entry.
  m_by_name.emplace(stored->name, stored);
  return *stored;
}

const PictureDef* PictureBook::find(std::string_view name) const {
  auto it = m_by_name.find(std::string(name));
  return it == m_by_name.end() ? nullptr : it->second;
}

const PictureDef& PictureBook::get(std::string_view name) {
  if (const PictureDef* def = find(name)) return *def;
  // emplace().second is true just for a name's first miss, so a get() repeated every frame logs
  // one warning.
  if (m_reported.emplace(name).second) log::warn("no picture named \"" + std::string(name) + "\"");
  return placeholder();
}

std::vector<const PictureDef*> PictureBook::all() const {
  std::vector<const PictureDef*> out;
  out.reserve(m_defs.size());
  for (const auto& d : m_defs) out.push_back(d.get());
  return out;
}

}  // namespace vm
