// Illust: the cover over a chapter's row while the chapter's first stage is not cleared. A
// press on it makes every stage and boss button of the page vanish (suspended) so that the
// press arms none of them; the release brings them back and, when the chapter is open,
// lifts the cover with the start sound and the chapter's voice. The cover is created before
// every button of its page, so it receives a press first.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Illust final : public Kind<Illust> {
 public:
  static constexpr std::string_view kName = "Illust";
  static constexpr int kDepth = depth::kDisplay - 20;  // over its whole row

  double mouse_on = 0;

  void on_create() override;
  void on_draw(Draw& draw) override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

  // Face c-1 covers chapter c.
  void set_face(int face);
  int chapter() const { return frame_index() + 1; }
  // Chapter 1 always; chapter c from 2 on once stage 10(c-1) is cleared.
  bool chapter_open() const;
};

}  // namespace vm
