// Textures as they land on the software canvas: each texture at the size, the part, the
// mirror and the turn it is drawn with, kept as a trimmed bitmap in a bounded least-recently-
// used cache, so that drawing it again is a plain blend of the pixels it covers. An entry is
// counted at four times its image's size, for the copies it may keep (two modulated, one
// flattened). SDL's software
// renderer would scale, turn and blend the texture afresh on every copy, through temporary
// surfaces; here the texture goes through the same renderer once, into a scratch target, and
// is read back, so the cached pixels are the ones SDL itself would have made. The colour and
// alpha modulation are not part of a key: they are applied at the blend.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vm {

// One way of drawing a texture. Sizes are the destination's whole pixels, as SDL's software
// renderer truncates them; `turned` says the copy goes through SDL's rotating copy (a turn or
// a mirror), which alone uses the angle, the centre and the flip.
struct SpriteKey {
  SDL_Texture* texture = nullptr;
  int src_x = 0, src_y = 0, src_w = -1, src_h = -1;  // src_w < 0: the whole texture
  int w = 0, h = 0;
  bool turned = false;
  int flip = 0;        // SDL_RendererFlip
  double angle = 0;    // degrees clockwise, as SDL takes it, from 0 up to 360
  float centre_x = 0, centre_y = 0;

  bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
  std::size_t operator()(const SpriteKey& k) const;
};

// The drawn texture: `bitmap` lands with its top left at the destination's top left (as
// truncated) plus (dx, dy). It keeps the bitmap modulated for the last two modulations it
// was drawn with twice in a row (a sprite whose opacity changes every frame, a fade, is
// never copied).
struct SpriteImage {
  Bitmap bitmap;
  int dx = 0, dy = 0;

  // The bitmap with the modulation (r, g, b, a) applied, or nullptr: then `bitmap` is
  // composed with the modulation.
  const Bitmap* modulated(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const;
  // For an image that covers the whole w x h canvas: itself as composed onto the canvas
  // filled with `colour` (kept for the last colour), or nullptr when it does not cover it.
  const Bitmap* flattened_over(std::uint32_t colour, int w, int h) const;

 private:
  struct Modulated {
    std::uint32_t mod = 0xffffffffu;  // none yet
    Bitmap bitmap;
  };
  mutable std::array<Modulated, 2> m_modulated;
  mutable unsigned m_next = 0;
  mutable std::uint32_t m_last = 0xffffffffu;  // the last modulation asked for
  mutable int m_covers = -1;                    // -1: not looked at yet
  mutable std::uint32_t m_flat_colour = 0;
  mutable Bitmap m_flat;
};

class SdlSpriteCache final {
 public:
  explicit SdlSpriteCache(SDL_Renderer* renderer, std::size_t max_entries = 4096,
                          std::size_t max_bytes = 128u << 20);
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The image for `key`, made on a miss (nullptr when SDL fails; logged).
  const SpriteImage* get(const SpriteKey& key);
  // Drops the images of a texture that is about to be destroyed (its address may be reused).
  void forget(SDL_Texture* texture);
  void clear();

  std::size_t size() const { return m_entries.size(); }
  std::size_t bytes() const { return m_bytes; }
  long hits() const { return m_hits; }
  long misses() const { return m_misses; }

 private:
  struct Entry {
    SpriteKey key;
    SpriteImage image;
    std::size_t slot = 0;  // its place in m_by_texture[key.texture]
  };
  bool render(const SpriteKey& key, SpriteImage& out);
  void erase(std::list<Entry>::iterator it);
  void evict();

  SDL_Renderer* m_renderer;
  std::size_t m_max_entries, m_max_bytes, m_bytes = 0;
  std::list<Entry> m_entries;  // most recently used first
  std::unordered_map<SpriteKey, std::list<Entry>::iterator, SpriteKeyHash> m_index;
  std::unordered_map<SDL_Texture*, std::vector<std::list<Entry>::iterator>> m_by_texture;
  long m_hits = 0, m_misses = 0;
};

}  // namespace vm
