/*
 * Plays the demo sounds by name through the Audio interface and checks what is_playing reports
 * after each control call. The fixture opens the SDL backend on a book of sounds, but may get a
 * silent fallback instead, so checks that need the real one first test for it with a dynamic_cast.
 */
#include "platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/demo_sounds.h"
#include "platform/sound_book.h"

namespace vm {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // The book is filled before opening, since the backend is handed a pointer to it.
  void SetUp() override {
    add_demo_sounds(m_book);
    m_audio = SdlAudio::open(&m_book);
  }
  SoundBook m_book;
  // Declared after the book, so it is destroyed first and its pointer to the book stays valid to
  // the end.
  std::unique_ptr<Audio> m_audio;
};

TEST_F(SdlAudioTest, OpensOnTheDummyDriver) {
  // SDL_getenv gives null for an unset variable, which must not reach the string constructor.
  if (std::string(SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "") != "dummy")
    GTEST_SKIP() << "run through ctest, which selects the dummy audio driver";
  EXPECT_NE(dynamic_cast<SdlAudio*>(m_audio.get()), nullptr) << "fell back to silence under the dummy driver";
}

TEST_F(SdlAudioTest, PlayStopPauseAndResumeKeepIsPlayingConsistent) {
  Audio& audio = *m_audio;
  // The tune loops, so it cannot run out by itself during the later checks.
  audio.play("demo_tune", true);
  audio.play("demo_boom");
  EXPECT_TRUE(audio.is_playing("demo_tune"));
  EXPECT_TRUE(audio.is_playing("demo_boom"));
  EXPECT_FALSE(audio.is_playing("demo_coin"));

  audio.pause("demo_tune");
  EXPECT_TRUE(audio.is_playing("demo_tune")) << "a paused sound counts as playing";
  audio.resume("demo_tune");
  audio.pause_all();
  audio.resume_all();
  EXPECT_TRUE(audio.is_playing("demo_tune"));

  audio.stop("demo_boom");
  EXPECT_FALSE(audio.is_playing("demo_boom"));
  EXPECT_TRUE(audio.is_playing("demo_tune"));
  // Two voices of one sound are started, and stop_all has to end both before is_playing turns
  // false.
  audio.play("demo_tap");
  audio.play("demo_tap");
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing("demo_tune"));
  EXPECT_FALSE(audio.is_playing("demo_tap"));
  audio.tick();

  audio.play("no_such_sound");
  if (dynamic_cast<SdlAudio*>(m_audio.get())) {
    EXPECT_FALSE(audio.is_playing("no_such_sound"));
  }
  // The volume is clamped: asking for 2 gives 1.
  audio.set_master_volume(2);
  EXPECT_EQ(audio.master_volume(), 1);
  audio.set_master_volume(0);
  EXPECT_EQ(audio.master_volume(), 0);
}

TEST_F(SdlAudioTest, OneShotEndsByItself) {
  if (!dynamic_cast<SdlAudio*>(m_audio.get())) GTEST_SKIP() << "no audio device";
  m_audio->play("demo_click");
  EXPECT_TRUE(m_audio->is_playing("demo_click"));
  // The click lasts a few hundredths of a second; give the mixer up to three seconds.
  bool ended = false;
  for (int i = 0; i < 300 && !ended; ++i) {
    SDL_Delay(10);
    m_audio->tick();
    ended = !m_audio->is_playing("demo_click");
  }
  EXPECT_TRUE(ended);
}

TEST_F(SdlAudioTest, ManyVoicesAtOnceDoNotBreakIt) {
  // Asks for twice as many voices as there are channels. Running out must not lose track of the
  // sound, and one stop must end all its voices.
  for (int i = 0; i < 2 * SdlAudio::kChannels; ++i) m_audio->play("demo_fanfare");
  EXPECT_TRUE(m_audio->is_playing("demo_fanfare"));
  m_audio->stop("demo_fanfare");
  EXPECT_FALSE(m_audio->is_playing("demo_fanfare"));
}

}  // namespace
}  // namespace vm
