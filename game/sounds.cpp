// Voice-set choice by skin, chapter and dragon, and the list of every sound name.
#include "game/sounds.h"

namespace vm::snd {
namespace {

// Gives sets of different lengths one return type by dropping N from the type. The span points
// into the array it was given and copies nothing, so pass only arrays that outlive the caller's
// use; a temporary would bind here and leave the span dangling.
template <std::size_t N>
std::span<const std::string_view> lines(const std::array<std::string_view, N>& set) {
  return {set.data(), set.size()};
}

// One-element arrays, so that a single join line can be returned as a span like the larger sets.
// They sit at namespace scope because the returned span still points at them after the call.
inline constexpr std::array<std::string_view, 1> kQuessaJoinLine{kQuessaJoin};
inline constexpr std::array<std::string_view, 1> kPellocJoinLine{kPellocJoin};

}  // namespace

// Any number but 4 and 8, zero and negatives included, gets the classic set, so a new skin needs
// no entry here unless it has its own voice.
VoiceSet hero_voice_set(int kbn_skin) {
  if (kbn_skin == 4) return VoiceSet::Skin4;
  if (kbn_skin == 8) return VoiceSet::Skin8;
  return VoiceSet::Classic;
}

// The skin picks the set, then the situation picks the lines within it. Death and Defeat share one
// list in each set. The result can be empty, as for Trap outside Skin8, so check that before
// choosing a line by index or modulo.
std::span<const std::string_view> hero_voice(int kbn_skin, HeroVoice situation) {
  switch (hero_voice_set(kbn_skin)) {
    case VoiceSet::Classic:
      switch (situation) {
        case HeroVoice::Start: return lines(kClassicStart);
        case HeroVoice::Death:
        case HeroVoice::Defeat: return lines(kClassicDeath);
        case HeroVoice::Revive: return lines(kClassicRevive);
        case HeroVoice::Victory: return lines(kClassicVictory);
        case HeroVoice::Trap: return {};
        // all_sounds() adds kClassicSkin, not this list, so a name put in here has to be in that
        // one too to be listed.
        case HeroVoice::Skin: return lines(kClassicSkinPicks);
      }
      break;
    case VoiceSet::Skin4:
      switch (situation) {
        case HeroVoice::Start: return lines(kSkin4Start);
        case HeroVoice::Death:
        case HeroVoice::Defeat: return lines(kSkin4Death);
        case HeroVoice::Revive: return lines(kSkin4Revive);
        case HeroVoice::Victory: return lines(kSkin4Victory);
        case HeroVoice::Trap: return {};
        case HeroVoice::Skin: return lines(kSkin4Skin);
      }
      break;
    case VoiceSet::Skin8:
      switch (situation) {
        case HeroVoice::Start: return lines(kSkin8Start);
        case HeroVoice::Death:
        case HeroVoice::Defeat: return lines(kSkin8Death);
        case HeroVoice::Revive: return lines(kSkin8Revive);
        case HeroVoice::Victory: return lines(kSkin8Victory);
        case HeroVoice::Trap: return lines(kSkin8Trap);
        case HeroVoice::Skin: return lines(kSkin8Skin);
      }
      break;
  }
  // Reached only when a value matches no case above; the result is then an empty span.
  return {};
}

std::span<const std::string_view> quessa_voice(AllyVoice situation) {
  switch (situation) {
    // Her shots and her skins call out three of her four lines; a raised cap any of them.
    case AllyVoice::Battle:
    // first(3) needs at least three entries and leaves out index 3, which only LevelCap can give.
    case AllyVoice::Skin: return lines(kQuessaLines).first(3);
    case AllyVoice::LevelCap: return lines(kQuessaLines);
    case AllyVoice::Purchase: return lines(kQuessaJoinLine);
  }
  return {};
}

std::span<const std::string_view> pelloc_voice(AllyVoice situation) {
  switch (situation) {
    case AllyVoice::Battle:
    case AllyVoice::Skin:
    case AllyVoice::LevelCap: return lines(kPellocLines);
    case AllyVoice::Purchase: return lines(kPellocJoinLine);
  }
  return {};
}

std::string_view chapter_voice(int chapter) {
  // Chapters count from 1 and the array from 0, so chapter 1 reads index 0. The check must come
  // before the cast: chapter 0 would give -1, which turns into a huge index.
  if (chapter < 1 || chapter > kVoicedChapters) return {};
  return kChapterVoices[static_cast<std::size_t>(chapter - 1)];
}

// A kind outside 1001 to 1005 gives an empty name, so test for empty before using it.
std::string_view dragon_roar(int monster_kind) {
  switch (monster_kind) {
    case 1001: return kRoarRed;
    case 1002: return kRoarCloud;
    case 1003: return kRoarOcean;
    case 1004: return kRoarMountain;
    case 1005: return kRoarElder;
    default: return {};
  }
}

// Built once, on the first call, and the reference stays valid afterwards. The list is kept by
// hand and duplicates are not removed: a new name or set must be added here once.
const std::vector<std::string_view>& all_sounds() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out{
        kSelect, kRefusal, kCancel, kStart, kClick, kEscape,
        kShopOpen, kPurchase, kUpgrade, kShopRefusal, kStatRefusal, kMimbo1, kMimbo2, kTowerBuild, kTowerCap,
        kAttack, kTrapMode, kTrap, kHeroHit, kNexusHit, kWarning, kLevelUp,
        kHitNormal, kHitCritical, kQuessaHit, kTowerHit, kTrapBurst, kStorm, kGold,
        kBlast, kTowerShot, kBeam, kFieldLoop, kPortalOpen, kQuorllingDeath, kHeal, kRevive, kBarrier,
        kSkillRefusal,
        kRoarRed, kRoarCloud, kRoarOcean, kRoarMountain, kRoarElder, kDragonHit,
        kVictoryJingle1, kVictoryJingle2, kDefeatJingle,
        kTitleMusic, kBattleMusic};
    // Appends a whole set to the end; only the views are copied, not their text. Single names go
    // in through insert or push_back instead.
    auto add = [&out](std::span<const std::string_view> set) { out.insert(out.end(), set.begin(), set.end()); };
    add(kClassicStart);
    add(kClassicDeath);
    add(kClassicRevive);
    add(kClassicVictory);
    add(kClassicSkin);
    add(kSkin4Start);
    add(kSkin4Death);
    add(kSkin4Revive);
    add(kSkin4Victory);
    add(kSkin4Skin);
    add(kSkin8Start);
    add(kSkin8Death);
    add(kSkin8Revive);
    add(kSkin8Victory);
    add(kSkin8Skin);
    add(kSkin8Trap);
    add(kHeroLevelCap);
    out.insert(out.end(), {kStoryVoiceA, kStoryVoiceB, kStoryVoiceC});
    add(kQuessaLines);
    out.push_back(kQuessaJoin);
    add(kPellocLines);
    out.push_back(kPellocJoin);
    add(kChapterVoices);
    return out;
  }();
  return names;
}

}  // namespace vm::snd
