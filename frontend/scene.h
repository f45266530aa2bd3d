// Scene: the story page that interrupts play. It stands on PrologueScreen from the screen's
// opening (page 0, the prologue), and the stage result creates one after a won tenth stage
// of a chapter (page 3 + c; 38 for chapter 35) or a won final stage (page 40), setting
// `page` right after creating it. On its creation it removes the banner advert, suspends
// every other entity, covers the screen at twice its picture's size and fades in. Every
// release over it turns the page: the prologue's last page opens the next screen; a
// chapter's (last) page posts the chapter's milestone and opens the select page that holds
// the chapter; the ending's last page posts the final stage's milestone, stops the title
// music and opens the last select page. It never resumes what it suspended and never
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
  int fade = 0;  // frames since the page was shown

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;
  void on_timer(int n) override;
  void on_release(double x, double y) override;

 private:
  void turn_to(int to);
};

}  // namespace vm
