/*
 * Checks how a SoundBook stores entries and looks them up by name, then renders the demo sounds
 * and holds their samples to common limits of level and length.
 */
#include "platform/sound_book.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/demo_sounds.h"
#include "platform/synth.h"

namespace vm {
namespace {

// One second of a single value: at rate 100 the synth yields 100 samples, so the first sample
// already tells which entry was rendered.
SoundDef constant(const char* name, float value, bool music = false) {
  return {name, music, [value](std::vector<float>& out, int rate) { out.assign(static_cast<std::size_t>(rate), value); }};
}

TEST(SoundBook, FindsEntriesByNameAndListsThemInOrder) {
  SoundBook book;
  book.add(constant("b", 0.1f));
  book.add(constant("a", 0.2f, true));
  ASSERT_NE(book.find("a"), nullptr);
  EXPECT_TRUE(book.find("a")->music);
  EXPECT_FALSE(book.find("b")->music);
  EXPECT_EQ(book.find("c"), nullptr);
  std::vector<std::string> names;
  for (const SoundDef* d : book.all()) names.push_back(d->name);
  // b was added first, so the list follows insertion and not the alphabet.
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
}

TEST(SoundBook, FirstEntryOfANameStays) {
  SoundBook book;
  const SoundDef& first = book.add(constant("tap", 0.1f));
  const SoundDef& again = book.add(constant("tap", 0.9f, true));
  // The second add returns the stored entry and drops its own, so find still renders 0.1 and not
  // 0.9.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(book.size(), 1u);
  std::vector<float> out;
  book.find("tap")->synth(out, 100);
  ASSERT_FALSE(out.empty());
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_EQ(&SoundBook::game(), &SoundBook::game());
}

TEST(SoundBook, EveryDemoEntryRendersAudibleSamplesInRange) {
  SoundBook book;
  add_demo_sounds(book);
  for (const char* name : {"demo_tap", "demo_click", "demo_coin", "demo_hit", "demo_boom", "demo_refusal",
                           "demo_fanfare", "demo_tune"})
    EXPECT_NE(book.find(name), nullptr) << name;
  for (const SoundDef* def : book.all()) {
    for (int rate : {6000, 44100}) {
      std::vector<float> out;
      def->synth(out, rate);
      ASSERT_FALSE(out.empty()) << def->name;
      double peak = 0;
      for (float v : out) {
        ASSERT_TRUE(std::isfinite(v) && v >= -1.0f && v <= 1.0f) << def->name;
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
      }
      EXPECT_GT(peak, 0.1) << def->name;
      // The slack absorbs rounding of the float samples.
      EXPECT_LE(peak, synth::kCuePeak + 1e-6) << def->name << " is louder than the cues";
      // Under 30 seconds at either rate: fewer than 180000 samples at 6000 and 1323000 at 44100.
      EXPECT_LT(out.size(), static_cast<std::size_t>(rate) * 30) << def->name;
    }
  }
  EXPECT_TRUE(book.find("demo_tune")->music);
  EXPECT_FALSE(book.find("demo_boom")->music);
}

}  // namespace
}  // namespace vm
