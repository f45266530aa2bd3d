// The notice board: the application's own notices to the player, drawn over everything and
// outliving screen changes (a save that failed, a save file that could not be read). Two
// forms:
// - a notice: a line or two on a dark strip, in the look of the game's message popup, shown
//   for kNoticeFrames and then gone; notices posted while one shows wait their turn;
// - a question: a panel over a dimmed screen with up to three buttons; while it is open it
//   takes every touch and the back key (the back key gives the answer named for it), and the
//   answer is handed to the asker's callback, with the world of the frame, when a button is
//   released (the board outlives worlds; a callback keeps no world of its own).
// Text uses "#" as a line break, like every text of the game.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vm {

class Draw;
class World;

class NoticeBoard {
 public:
  static constexpr int kNoticeFrames = 120;
  static constexpr int kFadeFrames = 12;

  void post(std::string text);

  using Answer = std::function<void(World& world, int button)>;
  // Opens a question; one already open is replaced (its callback is never called).
  void ask(std::string text, std::vector<std::string> buttons, int back_answer, Answer on_answer);

  // ---- input, while a question is open ----
  bool question_open() const { return m_question.has_value(); }
  void press(double x, double y);
  void release(double x, double y, World& world);
  void back(World& world);

  // One frame on; notices run out.
  void tick();
  void draw(Draw& draw) const;

  // What shows now (tests).
  std::optional<std::string> notice() const;
  std::optional<std::string> question() const;
  const std::vector<std::string>& question_buttons() const;
  // Where button `i` of the open question is, in canvas pixels.
  Rect button_rect(std::size_t i) const;

 private:
  struct Question {
    std::string text;
    std::vector<std::string> buttons;
    int back_answer = 0;
    Answer on_answer;
    int armed = -1;  // the button a press began on
  };
  void answer(int button, World& world);
  int button_at(double x, double y) const;

  std::deque<std::string> m_notices;
  int m_notice_frames = 0;  // frames the front notice has shown
  std::optional<Question> m_question;
};

}  // namespace vm
