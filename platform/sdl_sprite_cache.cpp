// A miss draws the texture with SDL's own copy (the plain one, or the rotating one for a turn
// or a mirror) into a cleared scratch target, with blending off and no modulation, so the
// target holds exactly the pixels the copy would blend onto the canvas; they are read back and
// trimmed. A turned copy is drawn far enough inside the target that nothing of it is cut.
#include "platform/sdl_sprite_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace vm {
namespace {

// Shifting the running hash into itself makes the order count, so a key of width 10 and height 20
// does not simply cancel against one of 20 and 10.
void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Takes the raw bits instead of converting the value, because a conversion to an integer would
// drop fractions and give 0.25 and 0.75 the same hash.
template <class T>
std::size_t bits_of(T v) {
  if constexpr (sizeof(T) == 8) {
    std::uint64_t b;
    std::memcpy(&b, &v, 8);
    return static_cast<std::size_t>(b);
  } else {
    std::uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
  }
}

}  // namespace

// Feeds in the same fields that SpriteKey's equality compares; a field mixed in here but left out
// of the equality would let equal keys land in different buckets.
std::size_t SpriteKeyHash::operator()(const SpriteKey& k) const {
  std::size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.src_x, k.src_y, k.src_w, k.src_h, k.w, k.h, k.flip, k.turned ? 1 : 0})
    mix(h, static_cast<std::size_t>(static_cast<unsigned>(v)));
  mix(h, bits_of(k.angle));
  mix(h, bits_of(k.centre_x));
  mix(h, bits_of(k.centre_y));
  return h;
}

// A copy is made only when the same modulation comes twice running. Asked for A, B, A, A with
// nothing stored, the first three calls return nullptr and the fourth builds A's copy; after that
// A is found in the loop, whatever came before it.
const Bitmap* SpriteImage::modulated(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const {
  const std::uint32_t mod = std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
  for (const Modulated& m : m_modulated)
    if (m.mod == mod) return &m.bitmap;
  const bool again = mod == m_last;
  m_last = mod;
  if (!again) return nullptr;
  // The slots are overwritten in turn, so a returned pointer holds only until its slot comes round
  // again.
  Modulated& slot = m_modulated[m_next];
  m_next = (m_next + 1) % m_modulated.size();
  slot.mod = mod;
  slot.bitmap = bitmap.modulated(r, g, b, a);
  return &slot.bitmap;
}

// A non-zero offset means the trimmed bitmap does not start at the destination's top left. The
// coverage answer is worked out once and kept, so every call has to pass the same canvas size.
const Bitmap* SpriteImage::flattened_over(std::uint32_t colour, int w, int h) const {
  if (dx != 0 || dy != 0) return nullptr;
  if (m_covers < 0) m_covers = bitmap.covers(w, h) ? 1 : 0;
  if (!m_covers) return nullptr;
  // The emptiness test is needed because the remembered colour starts at 0, which may also be the
  // colour asked for.
  if (m_flat.empty() || m_flat_colour != colour) {
    m_flat = bitmap.flattened_over(colour);
    m_flat_colour = colour;
  }
  return &m_flat;
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::size_t max_entries, std::size_t max_bytes)
    : m_renderer(renderer), m_max_entries(max_entries), m_max_bytes(max_bytes) {}

// The returned pointer aims into the entry itself, and a later miss may evict that entry, so use
// it before asking for another image.
const SpriteImage* SdlSpriteCache::get(const SpriteKey& key) {
  if (auto it = m_index.find(key); it != m_index.end()) {
    ++m_hits;
    // Splicing relinks the node without moving it, so the iterators held in both maps stay valid.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return &it->second->image;
  }
  ++m_misses;
  Entry entry{key, {}, 0};
  // A failed render leaves before anything is recorded, so the next call for this key tries again.
  if (!render(key, entry.image)) return nullptr;
  m_bytes += 4 * entry.image.bitmap.bytes();
  m_entries.push_front(std::move(entry));
  m_index.emplace(key, m_entries.begin());
  auto& of_texture = m_by_texture[key.texture];
  m_entries.front().slot = of_texture.size();
  of_texture.push_back(m_entries.begin());
  evict();
  return &m_entries.front().image;
}

// Removes the entry from its texture's list in constant time by moving the last one into the gap.
// With A, B, C in slots 0, 1, 2, erasing A puts C in slot 0 and leaves C, B.
void SdlSpriteCache::erase(std::list<Entry>::iterator it) {
  auto t = m_by_texture.find(it->key.texture);
  if (t != m_by_texture.end()) {
    auto& of_texture = t->second;
    of_texture[it->slot] = of_texture.back();
    of_texture[it->slot]->slot = it->slot;
    of_texture.pop_back();
    if (of_texture.empty()) m_by_texture.erase(t);
  }
  m_bytes -= 4 * it->image.bitmap.bytes();
  // The key lives inside the entry, so the index must let go of it before the list node is
  // destroyed.
  m_index.erase(it->key);
  m_entries.erase(it);
}

void SdlSpriteCache::evict() {
  // The newest entry always stays: it is about to be drawn.
  while (m_entries.size() > 1 && (m_entries.size() > m_max_entries || m_bytes > m_max_bytes))
    erase(std::prev(m_entries.end()));
}

// Looks the texture up afresh each round, since erase() removes its map node along with the last
// image.
void SdlSpriteCache::forget(SDL_Texture* texture) {
  for (auto t = m_by_texture.find(texture); t != m_by_texture.end(); t = m_by_texture.find(texture))
    erase(t->second.back());
}

void SdlSpriteCache::clear() {
  m_entries.clear();
  m_index.clear();
  m_by_texture.clear();
  m_bytes = 0;
}

bool SdlSpriteCache::render(const SpriteKey& key, SpriteImage& out) {
  // The empty image counts as a success, so get() stores it and returns it like any other.
  if (key.w <= 0 || key.h <= 0) return true;  // SDL copies nothing either
  // Where the copy may reach, around the destination's top left.
  int pad_x = 0, pad_y = 0, target_w = key.w, target_h = key.h;
  // Whatever the angle, the copy stays in a circle round the centre that reaches the farthest
  // corner. For 30 x 40 turned about (15, 20) the reach is 25, the padding 12 and 7, and the
  // target 54 x 54.
  if (key.turned) {
    double reach = 0;
    for (double cx : {0.0, static_cast<double>(key.w)})
      for (double cy : {0.0, static_cast<double>(key.h)})
        reach = std::max(reach, std::hypot(cx - key.centre_x, cy - key.centre_y));
    pad_x = static_cast<int>(std::ceil(std::max(0.0, reach - key.centre_x))) + 2;
    pad_y = static_cast<int>(std::ceil(std::max(0.0, reach - key.centre_y))) + 2;
    target_w = std::max(pad_x + key.w, pad_x + static_cast<int>(std::ceil(key.centre_x + reach)) + 2);
    target_h = std::max(pad_y + key.h, pad_y + static_cast<int>(std::ceil(key.centre_y + reach)) + 2);
  }
  SDL_Texture* scratch =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target_w, target_h);
  if (!scratch) {
    log::error(std::string("cannot draw a sprite for the canvas: ") + SDL_GetError());
    return false;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(target_w) * static_cast<std::size_t>(target_h));
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  // The texture's own blend mode and modulation are saved here and put back after the copy, as
  // other drawing with it may rely on them.
  SDL_GetTextureBlendMode(key.texture, &mode);
  SDL_GetTextureColorMod(key.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(key.texture, &a);
  SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
  bool ok = SDL_SetRenderTarget(m_renderer, scratch) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    SDL_Rect src{key.src_x, key.src_y, key.src_w, key.src_h};
    const SDL_Rect* srcp = key.src_w < 0 ? nullptr : &src;
    SDL_FRect dst{static_cast<float>(pad_x), static_cast<float>(pad_y), static_cast<float>(key.w),
                  static_cast<float>(key.h)};
    if (key.turned) {
      SDL_FPoint centre{key.centre_x, key.centre_y};
      ok = SDL_RenderCopyExF(m_renderer, key.texture, srcp, &dst, key.angle, &centre,
                             static_cast<SDL_RendererFlip>(key.flip)) == 0;
    } else {
      ok = SDL_RenderCopyF(m_renderer, key.texture, srcp, &dst) == 0;
    }
    // Reads whichever target is current, so it has to come before the previous one is restored.
    ok = ok && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), target_w * 4) == 0;
    SDL_SetTextureBlendMode(key.texture, mode);
    SDL_SetTextureColorMod(key.texture, r, g, b);
    SDL_SetTextureAlphaMod(key.texture, a);
  }
  SDL_SetRenderTarget(m_renderer, previous);
  SDL_DestroyTexture(scratch);
  if (!ok) {
    log::error(std::string("cannot draw a sprite for the canvas: ") + SDL_GetError());
    return false;
  }
  out.bitmap = Bitmap(pixels.data(), target_w, target_h, target_w);
  // Turns the trimmed box's place in the scratch target into an offset from the destination: with
  // a padding of 12, a left edge at 5 gives -7.
  out.dx = out.bitmap.left() - pad_x;
  out.dy = out.bitmap.top() - pad_y;
  return true;
}

}  // namespace vm
