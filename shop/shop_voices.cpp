/*
 * Picks one random line from the set that the sound catalogue holds for a wearer and a situation.
 * The skin number matters for the hero's skin and victory lines; the allies have one set each,
 * whatever they wear.
 */
#include "shop/shop_voices.h"

#include <span>

#include "game/sounds.h"
#include "platform/random.h"

namespace vm::shop {
namespace {

// An empty set gives an empty view and leaves the random source untouched, so choose never gets an
// empty list.
std::string_view pick(std::span<const std::string_view> lines, Random& random) {
  return lines.empty() ? std::string_view{} : random.choose(lines);
}

}  // namespace

std::string_view skin_voice(Wearer who, int skin, Random& random) {
  switch (who) {
    case Wearer::Hero: return pick(snd::hero_voice(skin, snd::HeroVoice::Skin), random);
    case Wearer::Quessa: return pick(snd::quessa_voice(snd::AllyVoice::Skin), random);
    case Wearer::Pelloc: return pick(snd::pelloc_voice(snd::AllyVoice::Skin), random);
  }
  return {};
}

std::string_view hero_victory_voice(int skin, Random& random) {
  return pick(snd::hero_voice(skin, snd::HeroVoice::Victory), random);
}

std::string_view cap_voice(Wearer who, Random& random) {
  switch (who) {
    case Wearer::Hero: return pick(snd::kHeroLevelCap, random);
    case Wearer::Quessa: return pick(snd::quessa_voice(snd::AllyVoice::LevelCap), random);
    case Wearer::Pelloc: return pick(snd::pelloc_voice(snd::AllyVoice::LevelCap), random);
  }
  return {};
}

}  // namespace vm::shop
