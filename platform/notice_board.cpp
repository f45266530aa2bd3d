// The notice board's notices, questions and their drawing.
#include "platform/notice_board.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/paint_kit.h"

namespace vm {

namespace {

// The notice strip: the message popup's look (a dark strip the size of its text).
constexpr double kNoticeY = 250;
// Used whole at the strip's sides and as its corner radius, halved above and below the text.
constexpr double kStripPad = 12;
constexpr Color kStripColour{12, 14, 18, 255};
constexpr double kStripAlpha = 0.86;
// Comes to 680: with its padding the widest strip is 704, which leaves 8 pixels free at each edge
// of the 720 canvas.
constexpr double kMaxTextWidth = 720 - 2 * (kStripPad + 8);
constexpr Color kNoticeText{255, 236, 160, 255};

// The question panel.
constexpr Rect kPanel{50, 430, 670, 850};
constexpr Color kPanelFill{20, 35, 38, 255};
constexpr double kButtonY1 = 750, kButtonY2 = 820;
constexpr double kButtonGap = 24;
constexpr Color kButtonColour{46, 128, 120, 255};

TextStyle notice_style(Color colour, int size) {
  TextStyle style = paint::label_style(FontRole::Small, colour, HAlign::Center, VAlign::Top);
  style.size = size;
  return style;
}

// The style scaled down so that the text fits `width`.
TextStyle fitted(Draw& draw, const std::string& text, TextStyle style, double width) {
  // Text 850 wide in a width of 680 gets scale 0.8. The ratio replaces a scale already in the
  // style instead of multiplying it, so pass an unscaled style.
  const Size size = draw.text_size(text, style);
  if (size.w > width) style.scale = width / size.w;
  return style;
}

}  // namespace

void NoticeBoard::post(std::string text) {
  // A notice posted while another shows must not restart that one's time.
  if (m_notices.empty()) m_notice_frames = 0;
  m_notices.push_back(std::move(text));
}

void NoticeBoard::ask(std::string text, std::vector<std::string> buttons, int back_answer, Answer on_answer) {
  if (buttons.empty()) buttons.push_back("OK");
  if (buttons.size() > 3) buttons.resize(3);
  // Clamped after the list is trimmed, so it names a button that exists: with five buttons and a
  // back_answer of 4, three buttons remain and the back key gives 2.
  back_answer = std::clamp(back_answer, 0, static_cast<int>(buttons.size()) - 1);
  m_question = Question{std::move(text), std::move(buttons), back_answer, std::move(on_answer), -1};
}

Rect NoticeBoard::button_rect(std::size_t i) const {
  // Counts one button when no question is open, which keeps the division below off zero.
  const std::size_t n = m_question ? m_question->buttons.size() : 1;
  const double inner = kPanel.width() - 2 * kButtonGap;
  // The panel is 620 wide, so inner is 572. Two buttons are (572 - 24) / 2 = 274 wide each, and
  // the second runs from 372 to 646, one gap short of the panel's right edge.
  const double w = (inner - kButtonGap * static_cast<double>(n - 1)) / static_cast<double>(n);
  const double x1 = kPanel.x1 + kButtonGap + static_cast<double>(i) * (w + kButtonGap);
  return {x1, kButtonY1, x1 + w, kButtonY2};
}

int NoticeBoard::button_at(double x, double y) const {
  if (!m_question) return -1;
  for (std::size_t i = 0; i < m_question->buttons.size(); ++i)
    if (button_rect(i).contains(x, y)) return static_cast<int>(i);
  return -1;
}

void NoticeBoard::press(double x, double y) {
  // A press beside the buttons stores -1, so sliding onto a button afterwards answers nothing.
  if (m_question) m_question->armed = button_at(x, y);
}

void NoticeBoard::release(double x, double y, World& world) {
  if (!m_question) return;
  const int at = button_at(x, y);
  // Only a release on the button where the press began counts. The test for at >= 0 is needed
  // because a press and a release both outside the buttons would match as -1.
  const bool armed = at >= 0 && at == m_question->armed;
  // Must come before answer(), which destroys the question.
  m_question->armed = -1;
  if (armed) answer(at, world);
}

void NoticeBoard::back(World& world) {
  if (m_question) answer(m_question->back_answer, world);
}

void NoticeBoard::answer(int button, World& world) {
  // The callback may ask a new question; this one is closed first.
  Answer on_answer = std::move(m_question->on_answer);
  m_question.reset();
  // A question may come without a callback; answering then just closes it.
  if (on_answer) on_answer(world, button);
}

void NoticeBoard::tick() {
  if (m_notices.empty()) return;
  // The front notice goes on its 120th tick, and the next one starts its own full count.
  if (++m_notice_frames >= kNoticeFrames) {
    m_notices.pop_front();
    m_notice_frames = 0;
  }
}

std::optional<std::string> NoticeBoard::notice() const {
  if (m_notices.empty()) return std::nullopt;
  return m_notices.front();
}

std::optional<std::string> NoticeBoard::question() const {
  if (!m_question) return std::nullopt;
  return m_question->text;
}

const std::vector<std::string>& NoticeBoard::question_buttons() const {
  static const std::vector<std::string> none;
  // The static empty list gives the reference something lasting to point to. With a question open
  // the reference points into it, and is good only until that question is answered or replaced.
  return m_question ? m_question->buttons : none;
}

void NoticeBoard::draw(Draw& draw) const {
  if (m_question) {
    draw.fill_rect({0, 0, 720, 1280}, kBlack, 0.62);
    paint::panel(draw, kPanel, kPanelFill);
    const TextStyle style = fitted(draw, m_question->text, notice_style(kWhite, 27), kPanel.width() - 60);
    draw.text(360, kPanel.y1 + 40, m_question->text, style);
    for (std::size_t i = 0; i < m_question->buttons.size(); ++i) {
      const Rect r = button_rect(i);
      // Stays drawn as pressed until the release, even if the touch slides off it.
      paint::button_plate(draw, r, kButtonColour, m_question->armed == static_cast<int>(i));
      const TextStyle label = fitted(draw, m_question->buttons[i],
                                     paint::label_style(FontRole::Small, kWhite), r.width() - 20);
      draw.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, m_question->buttons[i], label);
    }
  }
  // Notices come after the question, so they show on top of its dimmed screen.
  if (m_notices.empty()) return;
  const std::string& text = m_notices.front();
  TextStyle style = fitted(draw, text, notice_style(kNoticeText, 26), kMaxTextWidth);
  // Runs from 120 down to 1, as tick() removes the notice before it reaches 0. The fade covers the
  // last frames: with 3 left, alpha is 3 / 12 = 0.25.
  const int left = kNoticeFrames - m_notice_frames;
  const double alpha = left < kFadeFrames ? static_cast<double>(left) / kFadeFrames : 1.0;
  style.alpha = alpha;
  // Measured again with the fitted scale, so the strip hugs the text as drawn.
  const Size size = draw.text_size(text, style);
  const Rect strip{360 - size.w / 2 - kStripPad, kNoticeY - kStripPad / 2, 360 + size.w / 2 + kStripPad,
                   kNoticeY + size.h + kStripPad / 2};
  draw.round_rect(strip, kStripPad, kStripColour, kStripAlpha * alpha);
  draw.text(360, kNoticeY, text, style);
}

}  // namespace vm
