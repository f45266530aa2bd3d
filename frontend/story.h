// Story: the story viewer of the home menu. It suspends the rest of the screen and shows the
// story pages from the first prologue page, each fading in; a tap (press and release on it)
// shows the next page while that page's chapter is cleared and closes the viewer otherwise;
// the back key closes it at once. Closing resumes every suspended entity of the screen.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

struct GameState;

class Story final : public Kind<Story> {
 public:
  static constexpr std::string_view kName = "Story";
  static constexpr int kDepth = depth::kPanel;

  int page = 0;
  int fade = 0;
  bool armed = false;  // the press began on the viewer

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;
  void on_timer(int n) override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;
  void on_back_press() override;
  void on_back_key() override;
  void on_destroy() override;

  // Whether a tap on `page` shows the next page (else it closes the viewer), by the
  // player's progress; and the last page the viewer can reach, for its page counter.
  static bool opens_next(const GameState& gs, int page);
  static int last_page(const GameState& gs);

 private:
  void tap();
  void close();
};

}  // namespace vm
