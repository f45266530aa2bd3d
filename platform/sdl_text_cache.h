// Rendered text blocks, kept as textures in a bounded least-recently-used cache. The game
// draws the same labels every frame, and laying out and rasterising a string costs far
// more than copying a texture, so every (text, style) pair is rendered once while in use.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/draw.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vm {

class SdlFonts;

// One rendered block. The layout box (w x h) is the text itself; the texture is larger by
// `pad` pixels on every side, where the outline spills over.
struct TextBlock {
  SDL_Texture* texture = nullptr;  // nullptr for a block with no visible line
  double w = 0, h = 0;
  int pad = 0;
  std::size_t bytes = 0;
};

class SdlTextCache final {
 public:
  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t max_entries = 384,
               std::size_t max_bytes = 48u << 20);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The block for `utf8` in `style` (scale and alpha do not matter; they are applied when
  // drawing). nullptr when the face is missing.
  const TextBlock* get(std::string_view utf8, const TextStyle& style);

  // Drops every texture (the renderer lost them, or the canvas goes).
  void clear();
  // Told of every block texture just before it is destroyed (eviction or clear).
  void on_drop(std::function<void(SDL_Texture*)> fn) { m_on_drop = std::move(fn); }
  std::size_t size() const { return m_entries.size(); }
  bool cached(std::string_view utf8, const TextStyle& style) const;

  // Outline width in pixels for text of `pixel_size`.
  static int outline_width(int pixel_size);

 private:
  using Entry = std::pair<std::string, TextBlock>;
  bool render(std::string_view utf8, const TextStyle& style, TextBlock& out);
  void evict();

  SDL_Renderer* m_renderer;
  SdlFonts& m_fonts;
  void destroy(SDL_Texture* t);

  std::size_t m_max_entries, m_max_bytes, m_bytes = 0;
  std::function<void(SDL_Texture*)> m_on_drop;
  std::list<Entry> m_entries;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> m_index;  // keys in m_entries
};

}  // namespace vm
