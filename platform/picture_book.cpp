#include "platform/picture_book.h"

#include "platform/log.h"

namespace vm {

PictureBook& PictureBook::game() {
  static PictureBook book;
  return book;
}

const PictureDef& PictureBook::add(PictureDef def) {
  auto it = m_by_name.find(def.name);
  if (it != m_by_name.end()) {
    *it->second = std::move(def);
    return *it->second;
  }
  m_defs.push_back(std::make_unique<PictureDef>(std::move(def)));
  PictureDef* p = m_defs.back().get();
  m_by_name.emplace(p->name, p);
  return *p;
}

const PictureDef* PictureBook::find(std::string_view name) const {
  auto it = m_by_name.find(std::string(name));
  return it == m_by_name.end() ? nullptr : it->second;
}

const PictureDef& PictureBook::get(std::string_view name) {
  if (const PictureDef* p = find(name)) return *p;
  log::error("no picture named \"" + std::string(name) + "\"");
  PictureDef d;
  d.name = std::string(name);
  d.width = d.height = 32;
  d.origin_x = d.origin_y = 16;
  d.box = {0, 0, 32, 32};
  return add(std::move(d));
}

std::vector<const PictureDef*> PictureBook::all() const {
  std::vector<const PictureDef*> out;
  for (const auto& d : m_defs) out.push_back(d.get());
  return out;
}

}  // namespace vm
