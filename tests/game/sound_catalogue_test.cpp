// The game's sound book against its catalogue of names: every name has an entry and every
// entry a name; every entry renders audibly, softly and at a length that fits its role; the
// voice sets answer by skin, ally and chapter with the right number of lines.
#include "game/sound_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "game/sounds.h"
#include "platform/sound_book.h"
#include "platform/synth.h"

namespace vm {
namespace {

// Checks the sound book filled by add_game_sounds against the catalogue of names and the lookups
// that choose voice lines. The book is built once and its entries are rendered once, on first use,
// at 16000 samples a second; the tests only read these shared buffers, so they can run alone or in
// any order. Early tests cover names, levels, repeatability, lengths and loop joins, the middle
// ones which lines a skin, ally, chapter or dragon kind gets, and the last compare waveforms in
// pairs. Whether a name is a roar, jingle, voice or loop decides its limits, so a new sound may
// need adding to the groupings here.
constexpr int kRate = 16000;

// A function-local static, filled on the first call and kept until the program ends, so references
// and entry pointers taken from it stay usable across tests.
const SoundBook& game_book() {
  static const SoundBook book = [] {
    SoundBook b;
    add_game_sounds(b);
    return b;
  }();
  return book;
}

// Every entry rendered once, shared by the tests that inspect the samples.
const std::map<std::string, synth::Samples>& rendered() {
  // Keyed by std::string, so a caller holding a string_view must convert it before calling at().
  static const std::map<std::string, synth::Samples> all = [] {
    std::map<std::string, synth::Samples> out;
    // Indexing with a new name inserts an empty buffer, which synth then fills in place.
    for (const SoundDef* def : game_book().all()) def->synth(out[def->name], kRate);
    return out;
  }();
  return all;
}

double seconds(const synth::Samples& s) { return static_cast<double>(s.size()) / kRate; }

// Where most of the sound's energy sits, in Hz: for a pure tone its frequency, for white
// noise about a quarter of the rate. Harsh, fizzy sounds sit high.
double brightness(const synth::Samples& s) {
  // For a sine of frequency f the ratio of change to level is close to (2 * pi * f / rate)
  // squared, so its root times rate / (2 * pi) gives f back. White noise has a ratio near 2, which
  // at 16000 reads as about 3600 Hz.
  double level = 0, change = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    level += static_cast<double>(s[i]) * s[i];
    double d = static_cast<double>(s[i]) - s[i - 1];
    change += d * d;
  }
  // Silence, an empty buffer or a single sample leaves level at zero; returning 0 avoids dividing
  // by it.
  return level > 0 ? kRate / (2 * 3.14159265358979) * std::sqrt(change / level) : 0;
}

// Merges the groups into one set, so a name listed twice, in one group or in two, appears once. It
// holds views, not copies, so the arrays behind the groups must outlive the result.
std::set<std::string_view> names_of(std::initializer_list<std::span<const std::string_view>> groups) {
  std::set<std::string_view> out;
  for (auto g : groups) out.insert(g.begin(), g.end());
  return out;
}

// Decides which sounds LengthsFitTheirRoles times as speech. A voice left out here would be held
// to the limits for effects, 0.015 to 1 second, instead of 0.15 to 1.5.
const std::set<std::string_view>& voice_names() {
  static const std::set<std::string_view> names = [] {
    using namespace snd;
    std::set<std::string_view> v = names_of({kClassicStart, kClassicDeath, kClassicRevive, kClassicVictory,
                                             kClassicSkin, kSkin4Start, kSkin4Death, kSkin4Revive, kSkin4Victory,
                                             kSkin4Skin, kSkin8Start, kSkin8Death, kSkin8Revive, kSkin8Victory,
                                             kSkin8Skin, kSkin8Trap, kHeroLevelCap, kQuessaLines, kPellocLines,
                                             kChapterVoices});
    // These are single names rather than arrays, so they cannot go through names_of.
    v.insert({kStoryVoiceA, kStoryVoiceB, kStoryVoiceC, kQuessaJoin, kPellocJoin});
    return v;
  }();
  return names;
}

TEST(SoundCatalogue, EveryNameHasAnEntryAndEveryEntryAName) {
  const auto& names = snd::all_sounds();
  std::set<std::string_view> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
  for (std::string_view name : names) EXPECT_NE(game_book().find(name), nullptr) << name << " has no entry";
  for (const SoundDef* def : game_book().all())
    EXPECT_TRUE(unique.count(def->name)) << def->name << " is in the book but not in the catalogue";
  // The two loops prove that each side covers the other; the sizes also rule out a second entry
  // under a name already in the book.
  EXPECT_EQ(game_book().size(), names.size());
  // The voice names the tests below group by are catalogue names too.
  for (std::string_view v : voice_names()) EXPECT_TRUE(unique.count(v)) << v;
}

TEST(SoundCatalogue, EveryEntryIsAudibleSoftAndWithinRange) {
  for (const auto& [name, s] : rendered()) {
    ASSERT_FALSE(s.empty()) << name;
    // ASSERT rather than EXPECT, because peak, loudness and brightness mean nothing once a sample
    // is infinite or not a number. It ends the whole test, so later entries go unchecked until
    // this one passes.
    ASSERT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && v >= -1 && v <= 1; }))
        << name;
    double peak = synth::peak(s);
    // A peak of 0.1 is -20 dB below full scale.
    EXPECT_GT(peak, 0.1) << name << " is nearly silent";
    // The margin of 1e-6 absorbs float rounding in an entry levelled exactly to the limit; the
    // loudness check below has it for the same reason.
    EXPECT_LE(peak, synth::kCuePeak + 1e-6) << name << " peaks above the cues";
    EXPECT_LE(synth::loudness(s, kRate), synth::kCueLoudness + 1e-6) << name << " is louder than the rest";
    // Unfiltered white noise reads near 3600 Hz on this scale and fails, so a noise-based sound
    // has to be filtered or mixed with lower tones.
    EXPECT_LT(brightness(s), 2600) << name << " is harsh";
  }
}

// Renders a few entries a second time into a fresh buffer and compares sample by sample with the
// shared one, with no tolerance. Random state carried over from one render to the next would show
// up here, and would make the other tests depend on rendering order.
TEST(SoundCatalogue, EntriesRenderTheSameEveryTime) {
  for (std::string_view name : {snd::kStorm, snd::kRoarCloud, snd::kClassicStart[0], snd::kChapterVoices[7],
                                snd::kBattleMusic}) {
    synth::Samples again;
    game_book().find(name)->synth(again, kRate);
    EXPECT_EQ(again, rendered().at(std::string(name))) << name;
  }
}

TEST(SoundCatalogue, LengthsFitTheirRoles) {
  std::set<std::string_view> roars{snd::kRoarRed, snd::kRoarCloud, snd::kRoarOcean, snd::kRoarMountain,
                                   snd::kRoarElder};
  std::set<std::string_view> jingles{snd::kVictoryJingle1, snd::kVictoryJingle2, snd::kDefeatJingle};
  // The branches run from the narrowest role to the widest and the first match wins; a name in
  // none of the groups is treated as an effect.
  for (const auto& [name, s] : rendered()) {
    if (looping_tune(name)) continue;  // next test
    double len = seconds(s);
    EXPECT_FALSE(game_book().find(name)->music) << name << " plays once, so it is no music";
    if (roars.count(name)) {
      EXPECT_GE(len, 0.8) << name;
      EXPECT_LE(len, 2.0) << name;
    } else if (jingles.count(name)) {
      EXPECT_GE(len, 1.5) << name;
      EXPECT_LE(len, 4.0) << name;
    } else if (voice_names().count(name)) {
      EXPECT_GE(len, 0.15) << name;
      EXPECT_LE(len, 1.5) << name;
    } else {
      EXPECT_GE(len, 0.015) << name;
      EXPECT_LE(len, 1.0) << name << ": an effect should be short";
    }
  }
  // Quessa's calls come with every one of her shots, as often as every 12 frames of the
  // fastest attack period: they must be over quickly.
  for (std::string_view line : snd::quessa_voice(snd::AllyVoice::Battle))
    EXPECT_LE(seconds(rendered().at(std::string(line))), 0.4) << line;
}

TEST(SoundCatalogue, LoopsAreWholeBarsThatJoinWithoutASeam) {
  struct Case {
    std::string_view name;
    bool music;
    int min_bars, max_bars;
  } cases[] = {{snd::kTitleMusic, true, 8, 16}, {snd::kBattleMusic, true, 8, 16}, {snd::kFieldLoop, false, 1, 4}};
  int loops = 0;
  for (const auto& [name, s] : rendered()) loops += looping_tune(name).has_value();
  // Ties the table to the book: a new looping tune fails here until it gets a row with its own
  // music flag and range of bars.
  EXPECT_EQ(loops, static_cast<int>(std::size(cases)));
  for (const Case& c : cases) {
    auto tune = looping_tune(c.name);
    ASSERT_TRUE(tune) << c.name;
    EXPECT_EQ(game_book().find(c.name)->music, c.music) << c.name;
    const synth::Samples& s = rendered().at(std::string(c.name));
    // The length must match exactly, since any samples past the last step would delay the next
    // pass and break the beat.
    EXPECT_EQ(s.size(), synth::tune_length(*tune, kRate)) << c.name;
    int steps = synth::tune_steps(*tune);
    // A bar is four beats. With 2 steps per beat it is 8 steps, so a tune of 64 steps has 8 bars.
    int bar = 4 * tune->steps_per_beat;
    EXPECT_EQ(steps % bar, 0) << c.name << " does not end on a bar line";
    EXPECT_GE(steps / bar, c.min_bars) << c.name;
    EXPECT_LE(steps / bar, c.max_bars) << c.name;
    // Every voice fills the pass a whole number of times, so the parts stay together bar by bar.
    for (const synth::TuneVoice& v : tune->voices) {
      std::istringstream in(v.notes);
      int count = 0;
      for (std::string token; in >> token;) {
        // Holds and dots take up a step just as notes do, so all tokens count.
        ++count;
        EXPECT_TRUE(token == "-" || token == "." || synth::parse_note(token)) << c.name << ": " << token;
      }
      // Stops before the remainder below would divide by zero.
      ASSERT_GT(count, 0) << c.name;
      // In a pass of 64 steps, a voice of 16 repeats four times, while one of 24 would be cut off
      // 16 steps into its third round.
      EXPECT_EQ(steps % count, 0) << c.name << ": a voice of " << count << " steps";
    }
    // The largest step between neighbours anywhere in the loop sets the scale: a jump from the
    // last sample to the first that is no bigger does not stand out from the waveform itself.
    double largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(double(s[i]) - s[i - 1]));
    EXPECT_LE(std::fabs(double(s.front()) - s.back()), largest + 1e-6) << c.name << " clicks at the loop point";
  }
}

TEST(SoundCatalogue, HeroVoiceSetsFollowTheWornSkin) {
  using snd::HeroVoice;
  using snd::VoiceSet;
  struct Counts {
    std::size_t start, death, revive, victory, trap, skin;
  };
  // Sets without trap lines must return an empty span, hence the zeros.
  const std::map<VoiceSet, Counts> counts{{VoiceSet::Classic, {3, 2, 2, 3, 0, 10}},
                                          {VoiceSet::Skin4, {3, 2, 2, 3, 0, 3}},
                                          {VoiceSet::Skin8, {5, 3, 3, 5, 3, 5}}};
  // Only skins 4 and 8 have sets of their own. The rows for -1 and 10, just outside the ten skins,
  // check that an unknown skin falls back to the classic voice.
  struct Case {
    int skin;
    VoiceSet set;
  } cases[] = {{0, VoiceSet::Classic}, {1, VoiceSet::Classic}, {2, VoiceSet::Classic}, {3, VoiceSet::Classic},
               {4, VoiceSet::Skin4},   {5, VoiceSet::Classic}, {6, VoiceSet::Classic}, {7, VoiceSet::Classic},
               {8, VoiceSet::Skin8},   {9, VoiceSet::Classic}, {-1, VoiceSet::Classic}, {10, VoiceSet::Classic}};
  std::map<VoiceSet, std::set<std::string_view>> lines_of_set;
  for (const Case& c : cases) {
    EXPECT_EQ(snd::hero_voice_set(c.skin), c.set) << "skin " << c.skin;
    const Counts& n = counts.at(c.set);
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Start).size(), n.start) << "skin " << c.skin;
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Death).size(), n.death) << "skin " << c.skin;
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Revive).size(), n.revive) << "skin " << c.skin;
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Victory).size(), n.victory) << "skin " << c.skin;
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Trap).size(), n.trap) << "skin " << c.skin;
    EXPECT_EQ(snd::hero_voice(c.skin, HeroVoice::Skin).size(), n.skin) << "skin " << c.skin;
    // A defeat speaks the death lines.
    auto death = snd::hero_voice(c.skin, HeroVoice::Death), defeat = snd::hero_voice(c.skin, HeroVoice::Defeat);
    // The form with four iterators also compares lengths, so a defeat list that is merely the
    // start of the death list fails.
    EXPECT_TRUE(std::equal(death.begin(), death.end(), defeat.begin(), defeat.end())) << "skin " << c.skin;
    for (HeroVoice v : {HeroVoice::Start, HeroVoice::Death, HeroVoice::Revive, HeroVoice::Victory, HeroVoice::Trap,
                        HeroVoice::Skin})
      for (std::string_view line : snd::hero_voice(c.skin, v)) {
        EXPECT_NE(game_book().find(line), nullptr) << line;
        // A set per voice set, because the many classic skins bring the same lines again and
        // again.
        lines_of_set[c.set].insert(line);
      }
  }
  // The three sets share no line.
  std::size_t total = 0;
  std::set<std::string_view> every;
  for (const auto& [set, lines] : lines_of_set) {
    total += lines.size();
    every.insert(lines.begin(), lines.end());
  }
  // A line used by two voice sets is counted twice in total but once in every, so the numbers
  // match only when the sets are disjoint.
  EXPECT_EQ(every.size(), total);
}

TEST(SoundCatalogue, ClassicSkinLinesAreTenPicksOverNineLines) {
  auto picks = snd::hero_voice(0, snd::HeroVoice::Skin);
  std::map<std::string_view, int> times;
  for (std::string_view p : picks) ++times[p];
  EXPECT_EQ(picks.size(), 10u);
  EXPECT_EQ(times.size(), 9u);
  // Follows from the two counts above: eight lines once and one line twice make ten picks.
  EXPECT_EQ(std::count_if(times.begin(), times.end(), [](const auto& t) { return t.second == 2; }), 1);
}

TEST(SoundCatalogue, AllyVoicesByOccasion) {
  using snd::AllyVoice;
  // The function pointer lets one table drive both allies' lookups.
  struct Case {
    std::span<const std::string_view> (*lines)(AllyVoice);
    AllyVoice occasion;
    std::size_t count;
  } cases[] = {{snd::quessa_voice, AllyVoice::Battle, 3},  {snd::quessa_voice, AllyVoice::Skin, 3},
               {snd::quessa_voice, AllyVoice::LevelCap, 4}, {snd::quessa_voice, AllyVoice::Purchase, 1},
               {snd::pelloc_voice, AllyVoice::Battle, 7},  {snd::pelloc_voice, AllyVoice::Skin, 7},
               {snd::pelloc_voice, AllyVoice::LevelCap, 7}, {snd::pelloc_voice, AllyVoice::Purchase, 1}};
  for (const Case& c : cases) {
    auto lines = c.lines(c.occasion);
    EXPECT_EQ(lines.size(), c.count) << static_cast<int>(c.occasion);
    for (std::string_view l : lines) EXPECT_NE(game_book().find(l), nullptr) << l;
  }
  // Quessa's skin lines are three of the four her raised cap picks from; Pelloc's throws,
  // skins and cap are the same seven.
  auto cap = snd::quessa_voice(AllyVoice::LevelCap);
  for (std::string_view l : snd::quessa_voice(AllyVoice::Skin))
    EXPECT_NE(std::find(cap.begin(), cap.end(), l), cap.end()) << l;
  auto throws = snd::pelloc_voice(AllyVoice::Battle), skins = snd::pelloc_voice(AllyVoice::Skin);
  // Compares order as well as content.
  EXPECT_TRUE(std::equal(throws.begin(), throws.end(), skins.begin(), skins.end()));
}

TEST(SoundCatalogue, ChapterVoicesAndDragonRoars) {
  std::set<std::string_view> chapters;
  for (int c = 1; c <= 35; ++c) {
    std::string_view v = snd::chapter_voice(c);
    ASSERT_FALSE(v.empty()) << "chapter " << c;
    EXPECT_NE(game_book().find(v), nullptr) << v;
    chapters.insert(v);
  }
  // Fewer than 35 distinct names would mean that two chapters share a voice.
  EXPECT_EQ(chapters.size(), 35u);
  for (int c : {0, 36, -1}) EXPECT_TRUE(snd::chapter_voice(c).empty()) << c;

  std::set<std::string_view> roars;
  for (int kind = 1001; kind <= 1005; ++kind) {
    std::string_view r = snd::dragon_roar(kind);
    ASSERT_FALSE(r.empty()) << kind;
    EXPECT_NE(game_book().find(r), nullptr) << r;
    roars.insert(r);
  }
  EXPECT_EQ(roars.size(), 5u);
  // 1000 and 1006 lie just outside the valid kinds and 53 far below them; all must give an empty
  // name rather than some other dragon's roar.
  for (int kind : {1000, 1006, 53}) EXPECT_TRUE(snd::dragon_roar(kind).empty()) << kind;
}

// How alike two sounds are, from -1 to 1: the correlation of their samples over their common
// length, after the shorter is aligned at the start.
double likeness(const synth::Samples& a, const synth::Samples& b) {
  // Dividing by both energies removes volume, so a copy at half the level still scores 1. Only the
  // common length counts, so a sound that is the opening of a longer one also scores 1, while a
  // delayed copy may score low. If either part is silent the result is 0.
  std::size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(SoundCatalogue, NoTwoEntriesAreCopies) {
  // Starting b just after a visits each pair once and never compares a sound with itself. Both
  // loops rely on rendered() returning the same map on each call, as iterators of different maps
  // cannot be compared.
  for (auto a = rendered().begin(); a != rendered().end(); ++a)
    for (auto b = std::next(a); b != rendered().end(); ++b)
      EXPECT_LT(likeness(a->second, b->second), 0.9) << a->first << " and " << b->first << " sound alike";
}

TEST(SoundCatalogue, VoiceLinesOfOneSpeakerCanBeToldApart) {
  using namespace snd;
  // Grouped by speaker because lines in one voice are the easiest to confuse; their limit is 0.8
  // instead of the 0.9 used across the whole book. Being sets, the groups never pair a repeated
  // name with itself.
  std::initializer_list<std::set<std::string_view>> speakers = {
      names_of({kClassicStart, kClassicDeath, kClassicRevive, kClassicVictory, kClassicSkin, kHeroLevelCap}),
      names_of({kSkin4Start, kSkin4Death, kSkin4Revive, kSkin4Victory, kSkin4Skin}),
      names_of({kSkin8Start, kSkin8Death, kSkin8Revive, kSkin8Victory, kSkin8Skin, kSkin8Trap}),
      names_of({kQuessaLines}), names_of({kPellocLines}), names_of({kChapterVoices})};
  for (const auto& lines : speakers) {
    for (auto a = lines.begin(); a != lines.end(); ++a)
      for (auto b = std::next(a); b != lines.end(); ++b) {
        const auto& sa = rendered().at(std::string(*a));
        const auto& sb = rendered().at(std::string(*b));
        // Not covered by the likeness check alone: two identical silent buffers would score 0
        // there and pass.
        EXPECT_NE(sa, sb) << *a << " and " << *b << " are the same sound";
        EXPECT_LT(likeness(sa, sb), 0.8) << *a << " and " << *b << " sound alike";
      }
  }
}

}  // namespace
}  // namespace vm
