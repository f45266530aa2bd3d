// The 36 taunts. They stay short: the bubble holds two lines of small print.
#include "frontend/quit_lines.h"

#include <array>

namespace vm {

namespace {

// The index is the chapter itself, with a blank entry 0 so that no offset is needed. The order has
// to match chapter_monster, because the dialog uses one chapter number for both the picture and
// the words. The size is fixed at 37: an extra line does not compile, but a missing one does, and
// it would move the later taunts down one chapter and leave the last entry empty.
constexpr std::array<std::string_view, 37> kLines = {
    "",
    "Leaving already?#The meadow is ours then!",   // 1
    "Run home, little hero!",                       // 2
    "We'll be waiting#right here...",               // 3
    "Go, and the nexus falls!",                     // 4
    "Too scared to fight on?",                      // 5
    "The forest remembers#who ran away.",           // 6
    "Leave! We'll keep your gold.",                 // 7
    "Tired already?#We never tire.",                // 8
    "Every hero runs#in the end.",                  // 9
    "Come back when#you're braver!",                // 10
    "The sands will bury#Vellmarch!",               // 11
    "Off you go.#Mind the dunes.",                  // 12
    "Our march never stops.",                       // 13
    "You call that fighting?",                      // 14
    "Leave the nexus to us!",                       // 15
    "Scared of a little frost?",                    // 16
    "The cold will take#your walls.",               // 17
    "Hide by the fire,#little hero.",               // 18
    "We'll still be here#at dawn.",                 // 19
    "So close... and you quit? Ha!",                // 20
    "The tide rises#without you!",                  // 21
    "Swim away while you can!",                     // 22
    "Deep water,#shallow courage.",                 // 23
    "Your nexus smells#of salt already.",           // 24
    "Back to dry land, are we?",                    // 25
    "Afraid of a little heat?",                     // 26
    "The flames grow#while you rest.",              // 27
    "Run before the lava#reaches you!",             // 28
    "Ashes to ashes, hero.",                        // 29
    "We'll burn the gate#while you sleep.",         // 30
    "The shadows are patient.",                     // 31
    "Darkness takes#what you leave behind.",        // 32
    "You'll be back.#They always come back.",       // 33
    "Your light is fading,#Kobbin.",                // 34
    "The end is near.#Stay, if you dare.",          // 35
    "Run, little hero!#Vellmarch will kneel to me.",  // 36, the final boss
};

}  // namespace

// The range test comes before the cast, since a negative number cast to size_t would become a huge
// index. Chapter 0 or 37 therefore gets the meadow taunt instead of the blank entry or a read past
// the end. The view points at a string literal, so callers may keep it.
std::string_view quit_line(int chapter) {
  if (chapter < 1 || chapter > 36) chapter = 1;
  return kLines[static_cast<std::size_t>(chapter)];
}

}  // namespace vm
