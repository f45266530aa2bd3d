// Tests of the notice table and the popup timeline, run frame by frame as the runtime runs
// timers before input and drawing last.
#include "state/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// A screen's popups over frames: requests happen in the input phase, the timers fire before
// it, drawing comes last; `drawn` records what the screen showed on each frame.
class PopupScreen {
 public:
  // A popup carries no number of its own here: the number goes into the shared state and the popup
  // is added beside it. A later request therefore changes what is shown for the popups already
  // alive.
  void request(int number) {
    m_gs.message = number;
    m_popups.emplace_back();
  }
  // Timers run before requests, so a popup made on this frame gets its first tick on the next one.
  // One requested on frame 0 is ticked on frames 1 to 45 and goes on the 45th tick, which leaves
  // frames 0 to 44 with its text.
  void frame(const std::vector<int>& requests = {}) {
    // The predicate has side effects: tick ages the popup and, on its last tick, clears the
    // message in m_gs. erase_if applies it once to each popup, so each one ages by one frame.
    std::erase_if(m_popups, [this](MessagePopup& p) { return p.tick(m_gs); });
    for (int r : requests) request(r);
    // A 0 is recorded both when no popup is alive and when the state's number has no notice, so
    // the tests ask alive() to tell the two apart.
    const Notice* n = m_popups.empty() ? nullptr : MessagePopup::shown(m_gs);
    drawn.push_back(n ? n->number : 0);
  }
  std::size_t alive() const { return m_popups.size(); }
  const GameState& state() const { return m_gs; }

  std::vector<int> drawn;

 private:
  GameState m_gs;
  std::vector<MessagePopup> m_popups;
};

TEST(Messages, ARequestShowsItsTextForFortyFiveFramesFromTheFrameOfTheRequest) {
  PopupScreen screen;
  screen.frame({3});
  for (int f = 1; f < 60; ++f) screen.frame();
  for (int f = 0; f < 45; ++f) EXPECT_EQ(screen.drawn[static_cast<std::size_t>(f)], 3) << f;
  for (int f = 45; f < 60; ++f) EXPECT_EQ(screen.drawn[static_cast<std::size_t>(f)], 0) << f;
  EXPECT_EQ(screen.state().message, 0);
  EXPECT_EQ(screen.alive(), 0u);
}

TEST(Messages, ASecondRequestSwitchesTheTextAndTheFirstPopupBlanksIt) {
  PopupScreen screen;
  screen.frame({3});
  for (int f = 1; f < 30; ++f) screen.frame();
  screen.frame({7});
  // The first popup's last tick comes on frame 45 and sets the message to 0, which blanks the 7
  // after 15 frames. The second, made on frame 30, has had 44 ticks by frame 74 and goes on frame
  // 75.
  for (int f = 31; f < 90; ++f) {
    screen.frame();
    if (f == 74) {
      EXPECT_EQ(screen.alive(), 1u) << "the second popup lives on without drawing";
    }
  }
  for (int f = 30; f < 45; ++f) EXPECT_EQ(screen.drawn[static_cast<std::size_t>(f)], 7) << f;
  for (int f = 45; f < 90; ++f) EXPECT_EQ(screen.drawn[static_cast<std::size_t>(f)], 0) << f;
  EXPECT_EQ(screen.alive(), 0u) << "the second popup expired 45 frames after its own request";
}

TEST(Messages, ThePopupCountsItsOwnFortyFiveFrames) {
  GameState gs;
  gs.message = 5;
  MessagePopup popup;
  // This makes kLifeFrames - 1 ticks, none of which may end the popup or touch the message; the
  // tick after the loop must do both.
  for (int i = 1; i < MessagePopup::kLifeFrames; ++i) ASSERT_FALSE(popup.tick(gs)) << i;
  EXPECT_EQ(gs.message, 5);
  EXPECT_TRUE(popup.tick(gs));
  EXPECT_EQ(gs.message, 0);
}

TEST(Messages, OnlyTheNineteenNumbersHaveATextAndEachHasOne) {
  ASSERT_EQ(notices().size(), 19u);
  for (int n = 1; n <= 19; ++n) {
    const Notice* notice = notice_for(n);
    ASSERT_NE(notice, nullptr) << n;
    EXPECT_EQ(notice->number, n);
    EXPECT_FALSE(notice->text.empty());
  }
  // The lookup takes a double, so 2.5 must find nothing instead of being cut down to notice 2.
  for (double other : {0.0, -1.0, 20.0, 2.5, 10000.0}) EXPECT_EQ(notice_for(other), nullptr) << other;
}

TEST(Messages, NoticesMatchWhatTheirRequestersCountOn) {
  const Color grey{128, 128, 128, 255}, yellow{255, 255, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // Texts are compared to the last character: 8 ends in a full stop, 9 and 12 do not. Notices 14
  // and 15 share text and colour and differ in y alone, 800 against 1000.
  struct Case {
    int number;
    const char* text;
    Color color;
    int y;
  } cases[] = {{1, "There are not enough level points.", grey, 1100},
               {2, "The previous item level must be at least 10.", grey, 1100},
               {3, "There is not enough gold.", yellow, 1100},
               {4, "You have already reached the maximum level.", red, 1100},
               {5, "There is not enough Zek.", red, 1100},
               {6, "Your purchase has already been completed.", grey, 1100},
               {7, "Please purchase a champion to upgrade.", kWhite, 1100},
               {8, "Ch1. You need to clear.", red, 1100},
               {9, "Ch5. You need to clear", red, 1100},
               {10, "There is not enough Mana.", blue, 850},
               {11, "There is not enough Trap.", red, 850},
               {12, "Ch17. You need to clear", red, 1100},
               {13, "The last chapter must be cleared before you can move.", yellow, 1000},
               {14, "Please clear the previous stage.", red, 800},
               {15, "Please clear the previous stage.", red, 1000},
               {16, "There is not enough Material.", red, 1100},
               {17, "Can not initialize because the level is low.", kWhite, 1100},
               {18, "There are no level points to initialize.", yellow, 1100},
               {19, "Entry is possible only after the Dragon Buff has finished.", red, 1100}};
  for (const Case& c : cases) {
    const Notice* n = notice_for(c.number);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, c.text) << c.number;
    EXPECT_EQ(n->color, c.color) << c.number;
    EXPECT_EQ(n->y, c.y) << c.number;
  }
}

}  // namespace
}  // namespace vm
