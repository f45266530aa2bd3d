/*
 * Checks the silent audio player, which keeps time by counting ticks and plays nothing aloud. A
 * small book of constant-valued samples gives each sound its length, and at 30 ticks a second that
 * length decides when a one-shot ends. Loops, pauses and stops act on this count, and each call is
 * also logged as an event from which plays are counted.
 */
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/sound_book.h"

namespace vm {
namespace {

// A book whose entries render exactly the given length of silence-free samples.
SoundBook book_of(std::initializer_list<std::pair<const char*, double>> entries) {
  SoundBook book;
  for (const auto& [name, seconds] : entries) {
    // The lambda captures this copy by value because it runs later, when the entries of the call
    // may be gone.
    double s = seconds;
    book.add({name, false, [s](std::vector<float>& out, int rate) {
                out.assign(static_cast<std::size_t>(s * rate), 0.25f);
              }});
  }
  return book;
}

void ticks(NullAudio& audio, int n) {
  for (int i = 0; i < n; ++i) audio.tick();
}

TEST(NullAudio, OneShotPlaysForItsLengthInFrames) {
  SoundBook book = book_of({{"short", 0.4}, {"second", 1.0}, {"blip", 0.005}, {"odd", 0.41}});
  struct Case {
    const char* name;
    int frames;
  } cases[] = {{"short", 12}, {"second", 30}, {"blip", 1}, {"odd", 13}, {"not_in_book", 15}};
  for (const Case& c : cases) {
    NullAudio audio(&book);
    audio.play(c.name);
    // Stops one tick short of the end, so the next tick must be the one that ends the sound.
    ticks(audio, c.frames - 1);
    EXPECT_TRUE(audio.is_playing(c.name)) << c.name << " ended early";
    audio.tick();
    EXPECT_FALSE(audio.is_playing(c.name)) << c.name << " ran past " << c.frames << " frames";
  }
}

TEST(NullAudio, LoopPlaysUntilStoppedAndStopEndsEveryInstance) {
  SoundBook book = book_of({{"tune", 0.2}, {"tap", 0.1}});
  NullAudio audio(&book);
  audio.play("tune", true);
  audio.play("tap");
  audio.play("tap");
  // Far past both lengths (6 and 3 frames): the loop goes on, while both taps have run out.
  ticks(audio, 1000);
  EXPECT_TRUE(audio.is_playing("tune"));
  EXPECT_FALSE(audio.is_playing("tap"));
  audio.play("tap");
  audio.play("tap");
  // Two instances of tap are running here; one stop by name must end both and leave the loop
  // alone.
  audio.stop("tap");
  EXPECT_FALSE(audio.is_playing("tap"));
  EXPECT_TRUE(audio.is_playing("tune"));
  audio.stop("tune");
  EXPECT_FALSE(audio.is_playing("tune"));
  audio.play("tune", true);
  audio.play("tap");
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing("tune"));
  EXPECT_FALSE(audio.is_playing("tap"));
}

TEST(NullAudio, PausedSoundsKeepTheirPlaceUntilResumed) {
  SoundBook book = book_of({{"short", 0.4}, {"other", 0.4}});  // 12 frames each
  NullAudio audio(&book);
  audio.play("short");
  audio.play("other");
  ticks(audio, 5);
  // 5 of the 12 frames are used. The 100 ticks while paused do not count, so 7 remain: 6 more
  // leave the sound playing and the seventh ends it. A paused sound still reports is_playing.
  audio.pause_all();
  ticks(audio, 100);
  EXPECT_TRUE(audio.is_playing("short"));
  EXPECT_TRUE(audio.is_paused("short"));
  audio.resume_all();
  EXPECT_FALSE(audio.is_paused("short"));
  ticks(audio, 6);
  EXPECT_TRUE(audio.is_playing("short"));
  audio.tick();
  EXPECT_FALSE(audio.is_playing("short"));
  EXPECT_FALSE(audio.is_playing("other"));

  // Pausing one name leaves the others running.
  audio.play("short");
  audio.play("other");
  // Paused before its first tick, short keeps all 12 frames: other ends during the first 12 ticks,
  // short during the 12 after the resume.
  audio.pause("short");
  ticks(audio, 12);
  EXPECT_TRUE(audio.is_playing("short"));
  EXPECT_FALSE(audio.is_playing("other"));
  audio.resume("short");
  ticks(audio, 12);
  EXPECT_FALSE(audio.is_playing("short"));
}

TEST(NullAudio, CountsPlaysAndLogsEveryCall) {
  SoundBook book = book_of({{"a", 0.1}});
  NullAudio audio(&book);
  audio.play("a");
  audio.play("a", true);
  audio.play("b");
  audio.pause("a");
  audio.resume_all();
  audio.stop("a");
  // The looped play counts as a play although it is logged as loop, and b counts although the book
  // does not have it.
  EXPECT_EQ(audio.plays("a"), 2);
  EXPECT_EQ(audio.plays("b"), 1);
  EXPECT_EQ(audio.plays("c"), 0);
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& e : audio.events()) seen.emplace_back(e.what, e.name);
  std::vector<std::pair<std::string, std::string>> expected{
      {"play", "a"}, {"loop", "a"}, {"play", "b"}, {"pause", "a"}, {"resume_all", ""}, {"stop", "a"}};
  EXPECT_EQ(seen, expected);
  audio.clear_events();
  // Plays are counted from the event log, so clearing the log resets them.
  EXPECT_EQ(audio.plays("a"), 0);
  EXPECT_TRUE(audio.is_playing("b"));  // clearing the log does not stop anything
}

// Values outside the range are clamped, not refused: 3 becomes 1 and -2 becomes 0, rather than
// leaving the earlier volume. No book is needed for this.
TEST(NullAudio, MasterVolumeStaysBetweenZeroAndOne) {
  NullAudio audio;
  audio.set_master_volume(0.5);
  EXPECT_DOUBLE_EQ(audio.master_volume(), 0.5);
  audio.set_master_volume(3);
  EXPECT_DOUBLE_EQ(audio.master_volume(), 1);
  audio.set_master_volume(-2);
  EXPECT_DOUBLE_EQ(audio.master_volume(), 0);
}

}  // namespace
}  // namespace vm
