// Reads each chapter file at its first use and keeps the result.
#include "waves/chapter_book.h"

#include <array>
#include <optional>

#include "platform/log.h"

namespace vm::waves {

const ChapterData* chapter_data(int chapter) {
  constexpr int kChapters = 36;
  struct Entry {
    bool read = false;
    std::optional<ChapterData> data;
  };
  static std::array<Entry, kChapters + 1> book;
  if (chapter < 1 || chapter > kChapters) return nullptr;
  Entry& e = book[static_cast<std::size_t>(chapter)];
  if (!e.read) {
    e.read = true;
    ReadResult r = load_chapter(chapter);
    if (r.ok()) e.data = std::move(r.chapter);
    else log::error(r.error);
  }
  return e.data ? &*e.data : nullptr;
}

}  // namespace vm::waves
