// The sound book: the named sounds and tunes, in the order they were added.
#include "platform/sound_book.h"

#include "platform/log.h"

namespace vm {

SoundBook& SoundBook::game() {
  static SoundBook book;
  return book;
}

const SoundDef& SoundBook::add(SoundDef def) {
  // The first entry of a name stays: audio backends keep the samples they rendered for it,
  // so a later entry under the same name could never be heard consistently anyway.
  if (auto it = m_by_name.find(def.name); it != m_by_name.end()) {
    log::warn("sound book: \"" + def.name + "\" is already in the book; the new entry is ignored");
    return *it->second;
  }
  m_defs.push_back(std::make_unique<SoundDef>(std::move(def)));
  SoundDef* added = m_defs.back().get();
  m_by_name.emplace(added->name, added);
  return *added;
}

const SoundDef* SoundBook::find(std::string_view name) const {
  auto it = m_by_name.find(std::string(name));
  return it == m_by_name.end() ? nullptr : it->second;
}

std::vector<const SoundDef*> SoundBook::all() const {
  std::vector<const SoundDef*> out;
  out.reserve(m_defs.size());
  for (const auto& def : m_defs) out.push_back(def.get());
  return out;
}

}  // namespace vm
