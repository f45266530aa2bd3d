// The notice table and the popup's countdown.
#include "state/messages.h"

namespace vm {

namespace {

// Holds the fixed text, colour and height of each notice and finds one by its number, and runs a
// popup's countdown without an entity. The number in the game state's `message` is the only link
// between the two: drawing looks it up afresh, and the countdown sets it back to 0.
constexpr Color kGrey{128, 128, 128, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

constexpr Notice kNotices[] = {
    {1, "There are not enough level points.", kGrey, 1100},
    {2, "The previous item level must be at least 10.", kGrey, 1100},
    {3, "There is not enough gold.", kYellow, 1100},
    {4, "You have already reached the maximum level.", kRed, 1100},
    {5, "There is not enough Zek.", kRed, 1100},
    {6, "Your purchase has already been completed.", kGrey, 1100},
    {7, "Please purchase a champion to upgrade.", kWhite, 1100},
    {8, "Ch1. You need to clear.", kRed, 1100},
    {9, "Ch5. You need to clear", kRed, 1100},
    {10, "There is not enough Mana.", kBlue, 850},
    {11, "There is not enough Trap.", kRed, 850},
    {12, "Ch17. You need to clear", kRed, 1100},
    {13, "The last chapter must be cleared before you can move.", kYellow, 1000},
    {14, "Please clear the previous stage.", kRed, 800},
    {15, "Please clear the previous stage.", kRed, 1000},
    {16, "There is not enough Material.", kRed, 1100},
    {17, "Can not initialize because the level is low.", kWhite, 1100},
    {18, "There are no level points to initialize.", kYellow, 1100},
    {19, "Entry is possible only after the Dragon Buff has finished.", kRed, 1100},
};

}  // namespace

std::span<const Notice> notices() { return kNotices; }

// The number arrives as a double and is compared exactly, so 3 finds the gold notice while 2.5 or
// NaN finds none.
const Notice* notice_for(double message) {
  for (const Notice& n : kNotices)
    if (n.number == message) return &n;
  return nullptr;
}

bool MessagePopup::tick(GameState& gs) {
  // A popup already finished answers true without touching `message`, so a number set since then
  // survives further calls.
  if (m_left <= 0) return true;
  // The count drops before the test: from 45, calls 1 to 44 answer false and call 45 reaches 0 and
  // clears the number.
  if (--m_left > 0) return false;
  gs.message = 0;
  return true;
}

}  // namespace vm
