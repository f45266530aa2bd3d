// The notice popup's table and timeline. A screen shows a one-line notice by setting the
// game state's `message` to its number and creating one popup; every popup alive draws the
// text of whatever number `message` holds when it draws, and each clears the number 45
// frames after its creation. The Message entity (state/message.h) draws shown() and counts its
// 45 frames with a timer; MessagePopup states the same timeline for code without entities.
#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"
#include "state/game_state.h"

namespace vm {

struct Notice {
  int number;
  std::string_view text;
  Color color;
  int y;  // top edge of the text; it is centred on x 360
};

inline constexpr double kNoticeX = 360;

// The 19 notices, numbers 1 to 19 in order.
std::span<const Notice> notices();
// The notice for the shared number, or nullptr when it names none (0 among them).
const Notice* notice_for(double message);

// One popup's life, counted in frames from its creation.
class MessagePopup final {
 public:
  static constexpr int kLifeFrames = 45;

  // What it draws this frame: the current number's notice, or nothing.
  static const Notice* shown(const GameState& gs) { return notice_for(gs.message); }
  // Counts one frame. On the 45th it clears `message` and answers true: the popup is done
  // and is removed.
  bool tick(GameState& gs);
  int frames_left() const { return m_left; }

 private:
  int m_left = kLifeFrames;
};

}  // namespace vm
