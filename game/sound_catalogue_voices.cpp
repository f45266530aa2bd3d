// The voice lines of the sound book: made-up speech (platform/voice_synth.h) in one timbre
// per speaker. The hero speaks in three timbres, one per voice set; Quessa, Pelloc and the
// chapter narrator have their own. Every line is its own phrase, so no two sound alike.
#include <string>

#include "game/sound_catalogue_parts.h"
#include "game/sounds.h"
#include "platform/sound_book.h"
#include "platform/voice_synth.h"

namespace vm {
namespace {

using synth::VoiceTimbre;

// The classic hero: a bright young voice.
constexpr VoiceTimbre kClassic{.pitch = 210, .formant_scale = 1.1, .breath = 0.06, .buzz = 0.55, .speed = 1.1,
                               .vibrato = 0.012, .vibrato_hz = 5.5, .lowpass = 3200};
// Skin 4: higher, steady and clipped, with no waver at all.
constexpr VoiceTimbre kSkin4{.pitch = 265, .formant_scale = 1.18, .breath = 0.02, .buzz = 0.9, .speed = 1.25,
                             .vibrato = 0.0, .vibrato_hz = 5.5, .lowpass = 3400};
// Skin 8: low, husky and unhurried, with a slow waver.
constexpr VoiceTimbre kSkin8{.pitch = 150, .formant_scale = 0.94, .breath = 0.22, .buzz = 0.4, .speed = 0.9,
                             .vibrato = 0.035, .vibrato_hz = 4.5, .lowpass = 2800};
constexpr VoiceTimbre kQuessa{.pitch = 330, .formant_scale = 1.25, .breath = 0.08, .buzz = 0.5, .speed = 1.25,
                              .vibrato = 0.015, .vibrato_hz = 6.0, .lowpass = 3400};
constexpr VoiceTimbre kPelloc{.pitch = 118, .formant_scale = 0.88, .breath = 0.12, .buzz = 0.75, .speed = 0.95,
                              .vibrato = 0.02, .vibrato_hz = 5.0, .lowpass = 2600};
// The voice that names a chapter: calm and slow.
constexpr VoiceTimbre kNarrator{.pitch = 165, .formant_scale = 1.0, .breath = 0.1, .buzz = 0.45, .speed = 0.85,
                                .vibrato = 0.01, .vibrato_hz = 5.0, .lowpass = 2800};
// The hero telling the end of the story: his classic voice, slower.
constexpr VoiceTimbre kStoryteller{.pitch = 200, .formant_scale = 1.1, .breath = 0.08, .buzz = 0.5, .speed = 0.9,
                                   .vibrato = 0.012, .vibrato_hz = 5.0, .lowpass = 3000};

struct Line {
  std::string_view name;
  const VoiceTimbre* timbre;
  std::string_view phrase;
  double shift = 0;  // semitones
};

// The phrases: syllables of no language (see valid_phrase for the marks).
const Line kLines[] = {
    // The classic set: going in, falling, getting up, winning, a new look.
    {snd::kClassicStart[0], &kClassic, "ho ya!"},
    {snd::kClassicStart[1], &kClassic, "ta ke, o^"},
    {snd::kClassicStart[2], &kClassic, "he hai!", 1},
    {snd::kClassicDeath[0], &kClassic, "u~_ a_"},
    {snd::kClassicDeath[1], &kClassic, "o wa~_", -1},
    {snd::kClassicRevive[0], &kClassic, "ha^ hei!"},
    {snd::kClassicRevive[1], &kClassic, "yo sa^", 1},
    {snd::kClassicVictory[0], &kClassic, "ya! ha ha^"},
    {snd::kClassicVictory[1], &kClassic, "wo ho~!", 1},
    {snd::kClassicVictory[2], &kClassic, "ta ta yai!"},
    {snd::kClassicSkin[0], &kClassic, "he^"},
    {snd::kClassicSkin[1], &kClassic, "o ki_"},
    {snd::kClassicSkin[2], &kClassic, "ma nu^"},
    {snd::kClassicSkin[3], &kClassic, "yo!", 2},
    {snd::kClassicSkin[4], &kClassic, "ha i^"},
    {snd::kClassicSkin[5], &kClassic, "ne mo_", -1},
    {snd::kClassicSkin[6], &kClassic, "sa ya!"},
    {snd::kClassicSkin[7], &kClassic, "ku u^"},
    {snd::kClassicSkin[8], &kClassic, "pa pi po!", 1},

    // Skin 4.
    {snd::kSkin4Start[0], &kSkin4, "ke ta!"},
    {snd::kSkin4Start[1], &kSkin4, "ti ko ti^"},
    {snd::kSkin4Start[2], &kSkin4, "po pa, ke!"},
    {snd::kSkin4Death[0], &kSkin4, "ki i~_"},
    {snd::kSkin4Death[1], &kSkin4, "to_ u_", -1},
    {snd::kSkin4Revive[0], &kSkin4, "ke ta^ ke!"},
    {snd::kSkin4Revive[1], &kSkin4, "to ke^ a", 1},
    {snd::kSkin4Victory[0], &kSkin4, "ta ke ta!"},
    {snd::kSkin4Victory[1], &kSkin4, "ki ya^!", 1},
    {snd::kSkin4Victory[2], &kSkin4, "to po ti ta!"},
    {snd::kSkin4Skin[0], &kSkin4, "ke^"},
    {snd::kSkin4Skin[1], &kSkin4, "te o ti!", 1},
    {snd::kSkin4Skin[2], &kSkin4, "po ki^"},

    // Skin 8.
    {snd::kSkin8Start[0], &kSkin8, "mu hu~"},
    {snd::kSkin8Start[1], &kSkin8, "no mo^"},
    {snd::kSkin8Start[2], &kSkin8, "ha mu ma!"},
    {snd::kSkin8Start[3], &kSkin8, "wu o~^", 1},
    {snd::kSkin8Start[4], &kSkin8, "su ma_"},
    {snd::kSkin8Death[0], &kSkin8, "mu~_"},
    {snd::kSkin8Death[1], &kSkin8, "ho o~_", -1},
    {snd::kSkin8Death[2], &kSkin8, "o hu~_", -1},
    {snd::kSkin8Revive[0], &kSkin8, "yo ho^ a!"},
    {snd::kSkin8Revive[1], &kSkin8, "hu wa!"},
    {snd::kSkin8Revive[2], &kSkin8, "yu u~^", 1},
    {snd::kSkin8Victory[0], &kSkin8, "mu ha ha!"},
    {snd::kSkin8Victory[1], &kSkin8, "wa o~!"},
    {snd::kSkin8Victory[2], &kSkin8, "ho mu^!", 1},
    {snd::kSkin8Victory[3], &kSkin8, "nu mu ya!"},
    {snd::kSkin8Victory[4], &kSkin8, "ma ho~^"},
    {snd::kSkin8Skin[0], &kSkin8, "mu^"},
    {snd::kSkin8Skin[1], &kSkin8, "ho nu"},
    {snd::kSkin8Skin[2], &kSkin8, "wa mo!"},
    {snd::kSkin8Skin[3], &kSkin8, "su u~", -1},
    {snd::kSkin8Skin[4], &kSkin8, "me mu^"},
    {snd::kSkin8Trap[0], &kSkin8, "pu!"},
    {snd::kSkin8Trap[1], &kSkin8, "mo pu^"},
    {snd::kSkin8Trap[2], &kSkin8, "pa hu!", 1},

    // The hero's level cap raised: cheers.
    {snd::kHeroLevelCap[0], &kClassic, "o o^!"},
    {snd::kHeroLevelCap[1], &kClassic, "ha ya ya!"},
    {snd::kHeroLevelCap[2], &kClassic, "to ha!", 1},
    {snd::kHeroLevelCap[3], &kClassic, "he yo^"},
    {snd::kHeroLevelCap[4], &kClassic, "ya ta!", 2},
    {snd::kHeroLevelCap[5], &kClassic, "wo o~!"},

    // The end of the story.
    {snd::kStoryVoiceA, &kStoryteller, "ha mo~ ni_"},
    {snd::kStoryVoiceB, &kStoryteller, "so, ta ke~^"},
    {snd::kStoryVoiceC, &kStoryteller, "a~ ne mo~_"},

    // Quessa: short calls, light enough to come with every shot.
    {snd::kQuessaLines[0], &kQuessa, "hi'!"},
    {snd::kQuessaLines[1], &kQuessa, "ya'!", 1},
    {snd::kQuessaLines[2], &kQuessa, "te'^"},
    {snd::kQuessaLines[3], &kQuessa, "he he^"},
    {snd::kQuessaJoin, &kQuessa, "wa^ a, ha i!"},

    // Pelloc: gruff grunts of the bomb thrower.
    {snd::kPellocLines[0], &kPelloc, "ho!"},
    {snd::kPellocLines[1], &kPelloc, "hu pa!"},
    {snd::kPellocLines[2], &kPelloc, "ya ho!", 1},
    {snd::kPellocLines[3], &kPelloc, "ta!"},
    {snd::kPellocLines[4], &kPelloc, "o ho^"},
    {snd::kPellocLines[5], &kPelloc, "he ya!", -1},
    {snd::kPellocLines[6], &kPelloc, "po!", 2},
    {snd::kPellocJoin, &kPelloc, "ho ho^ ho!"},
};

// A chapter's name, called out: its first syllable is the chapter's own (seven onsets by five
// vowels make 35 different ones); zero to two gliding syllables follow, then a long last one
// whose vowel and fall or rise turn with the number.
std::string chapter_phrase(int chapter) {
  static constexpr char kOnsets[] = {'h', 'k', 't', 'p', 's', 'm', 'n'};
  static constexpr char kVowels[] = {'a', 'e', 'i', 'o', 'u'};
  static constexpr const char* kGlides[] = {"y", "w", ""};
  int i = chapter - 1;
  int row = i / 5;
  std::string p;
  p += kOnsets[row % 7];
  p += kVowels[i % 5];
  p += '!';
  for (int k = 0; k < i % 3; ++k) {
    p += ' ';
    p += kGlides[(i + k) % 3];
    p += kVowels[(i + 2 * k + row + 1) % 5];
  }
  p += ' ';
  p += kOnsets[(i + 3) % 7];
  p += kVowels[(i * 3 + 2 * row + 2) % 5];
  p += (i % 2 == 0) ? "~_" : "~^";
  return p;
}

}  // namespace

void add_voice_sounds(SoundBook& book) {
  for (const Line& line : kLines) {
    Line l = line;
    book.add({std::string(l.name), false,
              [l](std::vector<float>& out, int rate) { out = synth::speak(l.phrase, *l.timbre, rate, l.shift); }});
  }
  for (int c = 1; c <= snd::kVoicedChapters; ++c) {
    std::string phrase = chapter_phrase(c);
    double shift = (c * 5) % 7 - 3;  // seven registers, turning faster than the syllables
    book.add({std::string(snd::chapter_voice(c)), false, [phrase, shift](std::vector<float>& out, int rate) {
                out = synth::speak(phrase, kNarrator, rate, shift);
              }});
  }
}

}  // namespace vm
