// Scene: the story page that interrupts play. The stage result creates one after a won tenth
// stage of a chapter (page 3 + c; 38 for chapter 35) or a won final stage (page 40), setting
// `page` right after creating it. On its creation it removes the banner advert, suspends
// every other entity and covers the screen. It never resumes what it suspended and never
// removes itself: it ends with its screen.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Scene final : public Kind<Scene> {
 public:
  static constexpr std::string_view kName = "Scene";
  static constexpr int kDepth = depth::kPanel;

  int page = 0;  // 0 to 43

  void on_create() override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm
