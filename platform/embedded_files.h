// Data files compiled into the binary (see cmake/embed.cmake): wave tables and other text
// data, looked up by their path in the source tree, e.g. "waves/chapter01.txt".
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vm {

struct EmbeddedFile {
  const char* path;
  const char* data;
  std::size_t size;
};

// Every embedded file, sorted by path.
std::span<const EmbeddedFile> embedded_files();

// The text of one embedded file, or nothing when no file has that path.
inline std::optional<std::string_view> embedded_file(std::string_view path) {
  for (const EmbeddedFile& f : embedded_files())
    if (path == f.path) return std::string_view(f.data, f.size);
  return std::nullopt;
}

}  // namespace vm
