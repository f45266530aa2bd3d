// The picture book: every picture the game names, as data (name, frame count, frame size,
// origin, outline box) plus the painter that draws each frame. The drawing backend paints a
// picture at its first use and keeps the frames as textures. Sizes are game balance: the
// outline boxes decide contacts and ranges, so they are fixed here and tests rely on them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/geometry.h"

namespace vm {

class Draw;

struct PictureDef {
  std::string name;
  int frames = 1;
  int width = 0;   // one frame, in pixels
  int height = 0;
  double origin_x = 0;  // from the frame's top left
  double origin_y = 0;
  Rect box;             // outline box in frame pixels, from the frame's top left
  // Paints frame `frame` into a canvas of width x height pixels (cleared to transparent).
  std::function<void(Draw& canvas, int frame)> paint;
};

// A picture whose origin is its centre and whose outline box is its whole frame: the form of
// most buttons, boards and icons.
PictureDef centred_picture(std::string name, int frames, int w, int h,
                           std::function<void(Draw&, int)> paint = {});

class PictureBook {
 public:
  // The book of the whole game, filled once at start-up by register_pictures().
  static PictureBook& game();

  // Adds an entry; a second entry of the same name replaces the first.
  const PictureDef& add(PictureDef def);
  // nullptr when there is no such picture.
  const PictureDef* find(std::string_view name) const;
  // The named picture; a missing name is logged once and answered with a small magenta
  // placeholder, so a typo shows on screen instead of crashing.
  const PictureDef& get(std::string_view name);

  std::vector<const PictureDef*> all() const;
  std::size_t size() const { return m_defs.size(); }

 private:
  std::vector<std::unique_ptr<PictureDef>> m_defs;
  std::unordered_map<std::string, PictureDef*> m_by_name;
  std::unordered_set<std::string> m_reported;  // missing names already logged
};

}  // namespace vm
