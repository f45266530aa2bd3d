// The names of every sound and tune the game plays, grouped by role. Play them through these
// constants, never through string literals: the sound book (game/sound_catalogue.h) holds
// one entry under each name, and a test keeps the two in step.
//
// Voice lines come in sets; the helpers at the end pick the set for a worn skin or a chapter,
// and the caller picks one line of it at random with equal chances.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vm::snd {

// --- Buttons, dialogs and pages ---------------------------------------------------------

inline constexpr std::string_view kSelect = "select";      // a press on a button, a dialog opening
inline constexpr std::string_view kRefusal = "refusal";    // a refused tap, a locked stage, a No or close button
inline constexpr std::string_view kCancel = "cancel";      // leaving a story page, the quit dialog's Yes
inline constexpr std::string_view kStart = "start";        // entering a stage, a chapter or the hunt; the title tap
inline constexpr std::string_view kClick = "click";        // the page arrows
inline constexpr std::string_view kEscape = "escape";      // the pause button

// --- Shop ---------------------------------------------------------------------------------

inline constexpr std::string_view kShopOpen = "shop_open";        // a press on the shop button
inline constexpr std::string_view kPurchase = "purchase";         // gold items, elixirs, spells, crafting
inline constexpr std::string_view kUpgrade = "upgrade";           // a level point spent, a line upgraded
inline constexpr std::string_view kShopRefusal = "shop_refusal";  // a refused purchase (with its message)
inline constexpr std::string_view kStatRefusal = "stat_refusal";  // a stat pressed without a level point
inline constexpr std::string_view kMimbo1 = "mimbo_1";            // the Mimbo starts eating the cake
inline constexpr std::string_view kMimbo2 = "mimbo_2";            // ... and grows, just before the Zek
inline constexpr std::string_view kTowerBuild = "tower_build";    // the tower bought
inline constexpr std::string_view kTowerCap = "tower_cap";        // the tower's level cap raised

// --- Battle: the hero and his controls ----------------------------------------------------

inline constexpr std::string_view kAttack = "attack";        // every hero shot
inline constexpr std::string_view kTrapMode = "trap_mode";   // trap mode switched on
inline constexpr std::string_view kTrap = "trap";            // a trap planted (skin 8 plays its trap voice instead)
inline constexpr std::string_view kHeroHit = "hero_hit";     // a melee strike or a monster shot on the hero
inline constexpr std::string_view kNexusHit = "nexus_hit";   // a monster reaching the line while the hero is down
inline constexpr std::string_view kWarning = "warning";      // the low-health overlay comes up
inline constexpr std::string_view kLevelUp = "level_up";     // the level-up mark rises

// --- Battle: hits on monsters and kills ---------------------------------------------------

inline constexpr std::string_view kHitNormal = "hit_normal";      // the hero's shot
inline constexpr std::string_view kHitCritical = "hit_critical";  // the hero's critical shot
inline constexpr std::string_view kQuessaHit = "quessa_hit";      // the first ally's shot
inline constexpr std::string_view kTowerHit = "tower_hit";        // the tower's shot
inline constexpr std::string_view kTrapBurst = "trap_burst";      // a trap set off (skin 8: one of its trap voices)
inline constexpr std::string_view kStorm = "storm";               // a storm bolt striking
inline constexpr std::string_view kGold = "gold";                 // the coin burst of every kill

// --- Battle: allies, tower, skills and spells ---------------------------------------------

inline constexpr std::string_view kBlast = "blast";                       // Pelloc's bomb bursting
inline constexpr std::string_view kTowerShot = "tower_shot";              // the tower firing
inline constexpr std::string_view kBeam = "beam";                         // a beam launched
inline constexpr std::string_view kFieldLoop = "field_loop";              // the slowing field, looping while it lasts
inline constexpr std::string_view kPortalOpen = "portal_open";            // the Quorl portal opening
inline constexpr std::string_view kQuorllingDeath = "quorlling_death";    // a Quorlling worn out
inline constexpr std::string_view kHeal = "heal";
inline constexpr std::string_view kRevive = "revive";
inline constexpr std::string_view kBarrier = "barrier";
inline constexpr std::string_view kSkillRefusal = "skill_refusal";        // a spell that cannot act

// --- Dragons: one roar each (at its coming and before every shot), and the shot's hit -----

inline constexpr std::string_view kRoarRed = "roar_red";            // the Fire Dragon
inline constexpr std::string_view kRoarCloud = "roar_cloud";        // the Air Dragon
inline constexpr std::string_view kRoarOcean = "roar_ocean";        // the Water Dragon
inline constexpr std::string_view kRoarMountain = "roar_mountain";  // the Earth Dragon
inline constexpr std::string_view kRoarElder = "roar_elder";        // the Elder Dragon
inline constexpr std::string_view kDragonHit = "dragon_hit";        // a dragon's shot on the hero

// --- The stage result -----------------------------------------------------------------------

inline constexpr std::string_view kVictoryJingle1 = "victory_jingle_1";
inline constexpr std::string_view kVictoryJingle2 = "victory_jingle_2";
inline constexpr std::array<std::string_view, 2> kVictoryJingles{kVictoryJingle1, kVictoryJingle2};  // one at random
inline constexpr std::string_view kDefeatJingle = "defeat_jingle";

// --- Music (looping; obeys the music switch) --------------------------------------------------

// The title screen's tune; the story's last page starts it again (it is the game's main theme).
inline constexpr std::string_view kTitleMusic = "title_music";
inline constexpr std::string_view kBattleMusic = "battle_music";

// --- The hero's voice lines -------------------------------------------------------------------
// Three sets by worn skin: the classic set (every skin but 4 and 8), skin 4's and skin 8's.
// A defeat plays the death lines.

inline constexpr std::array<std::string_view, 3> kClassicStart{"hero_classic_start_1", "hero_classic_start_2",
                                                               "hero_classic_start_3"};
inline constexpr std::array<std::string_view, 2> kClassicDeath{"hero_classic_death_1", "hero_classic_death_2"};
inline constexpr std::array<std::string_view, 2> kClassicRevive{"hero_classic_revive_1", "hero_classic_revive_2"};
inline constexpr std::array<std::string_view, 3> kClassicVictory{"hero_classic_victory_1", "hero_classic_victory_2",
                                                                 "hero_classic_victory_3"};
// Wearing or buying a skin of the classic set: nine lines...
inline constexpr std::array<std::string_view, 9> kClassicSkin{
    "hero_classic_skin_1", "hero_classic_skin_2", "hero_classic_skin_3", "hero_classic_skin_4", "hero_classic_skin_5",
    "hero_classic_skin_6", "hero_classic_skin_7", "hero_classic_skin_8", "hero_classic_skin_9"};
// ...picked from ten equal picks in which the first line stands twice.
inline constexpr std::array<std::string_view, 10> kClassicSkinPicks{
    kClassicSkin[0], kClassicSkin[1], kClassicSkin[2], kClassicSkin[3], kClassicSkin[4],
    kClassicSkin[5], kClassicSkin[6], kClassicSkin[7], kClassicSkin[8], kClassicSkin[0]};

inline constexpr std::array<std::string_view, 3> kSkin4Start{"hero_skin4_start_1", "hero_skin4_start_2",
                                                             "hero_skin4_start_3"};
inline constexpr std::array<std::string_view, 2> kSkin4Death{"hero_skin4_death_1", "hero_skin4_death_2"};
inline constexpr std::array<std::string_view, 2> kSkin4Revive{"hero_skin4_revive_1", "hero_skin4_revive_2"};
inline constexpr std::array<std::string_view, 3> kSkin4Victory{"hero_skin4_victory_1", "hero_skin4_victory_2",
                                                               "hero_skin4_victory_3"};
inline constexpr std::array<std::string_view, 3> kSkin4Skin{"hero_skin4_skin_1", "hero_skin4_skin_2",
                                                            "hero_skin4_skin_3"};

inline constexpr std::array<std::string_view, 5> kSkin8Start{"hero_skin8_start_1", "hero_skin8_start_2",
                                                             "hero_skin8_start_3", "hero_skin8_start_4",
                                                             "hero_skin8_start_5"};
inline constexpr std::array<std::string_view, 3> kSkin8Death{"hero_skin8_death_1", "hero_skin8_death_2",
                                                             "hero_skin8_death_3"};
inline constexpr std::array<std::string_view, 3> kSkin8Revive{"hero_skin8_revive_1", "hero_skin8_revive_2",
                                                              "hero_skin8_revive_3"};
inline constexpr std::array<std::string_view, 5> kSkin8Victory{"hero_skin8_victory_1", "hero_skin8_victory_2",
                                                               "hero_skin8_victory_3", "hero_skin8_victory_4",
                                                               "hero_skin8_victory_5"};
inline constexpr std::array<std::string_view, 5> kSkin8Skin{"hero_skin8_skin_1", "hero_skin8_skin_2",
                                                            "hero_skin8_skin_3", "hero_skin8_skin_4",
                                                            "hero_skin8_skin_5"};
// Skin 8 alone has trap lines: one plays at a planting and at a trap's burst.
inline constexpr std::array<std::string_view, 3> kSkin8Trap{"hero_skin8_trap_1", "hero_skin8_trap_2",
                                                            "hero_skin8_trap_3"};

// The hero's level cap raised: six lines, whatever the skin.
inline constexpr std::array<std::string_view, 6> kHeroLevelCap{"hero_cap_1", "hero_cap_2", "hero_cap_3",
                                                               "hero_cap_4", "hero_cap_5", "hero_cap_6"};

// The three lines of the ending's last story pages: A and C 30 frames after pages 42 and 43
// appear, B at the tap that leaves page 42.
inline constexpr std::string_view kStoryVoiceA = "story_voice_a";
inline constexpr std::string_view kStoryVoiceB = "story_voice_b";
inline constexpr std::string_view kStoryVoiceC = "story_voice_c";

// --- The allies' voice lines (the same for every skin of the ally) ------------------------------

inline constexpr std::array<std::string_view, 4> kQuessaLines{"quessa_1", "quessa_2", "quessa_3", "quessa_4"};
inline constexpr std::string_view kQuessaJoin = "quessa_join";  // Quessa bought
inline constexpr std::array<std::string_view, 7> kPellocLines{"pelloc_1", "pelloc_2", "pelloc_3", "pelloc_4",
                                                              "pelloc_5", "pelloc_6", "pelloc_7"};
inline constexpr std::string_view kPellocJoin = "pelloc_join";  // Pelloc bought

// --- Chapter voices: one for each chapter, as its cover is tapped away ---------------------------

inline constexpr int kVoicedChapters = 35;
inline constexpr std::array<std::string_view, kVoicedChapters> kChapterVoices{
    "chapter_01", "chapter_02", "chapter_03", "chapter_04", "chapter_05", "chapter_06", "chapter_07",
    "chapter_08", "chapter_09", "chapter_10", "chapter_11", "chapter_12", "chapter_13", "chapter_14",
    "chapter_15", "chapter_16", "chapter_17", "chapter_18", "chapter_19", "chapter_20", "chapter_21",
    "chapter_22", "chapter_23", "chapter_24", "chapter_25", "chapter_26", "chapter_27", "chapter_28",
    "chapter_29", "chapter_30", "chapter_31", "chapter_32", "chapter_33", "chapter_34", "chapter_35"};

// --- Picking a line ------------------------------------------------------------------------------

enum class VoiceSet { Classic, Skin4, Skin8 };

// When the hero speaks. Trap is skin 8's alone (the other sets have no trap lines and play
// kTrap or kTrapBurst); Skin is the wearing or buying of a hero skin in the shop.
enum class HeroVoice { Start, Death, Revive, Victory, Defeat, Trap, Skin };

// The set that the worn hero skin `kbn_skin` speaks with: skin 4's, skin 8's, and the classic
// set for every other value.
VoiceSet hero_voice_set(int kbn_skin);
// The lines to pick one from with equal chances (empty for Trap outside skin 8).
std::span<const std::string_view> hero_voice(int kbn_skin, HeroVoice situation);

// When an ally speaks: Battle (Quessa's shot, Pelloc's bomb throw), Skin (a skin of the ally
// worn or bought), LevelCap (its level cap raised), Purchase (the ally bought).
enum class AllyVoice { Battle, Skin, LevelCap, Purchase };
std::span<const std::string_view> quessa_voice(AllyVoice situation);
std::span<const std::string_view> pelloc_voice(AllyVoice situation);

// Chapter `chapter`'s voice (1 to kVoicedChapters); empty for any other number.
std::string_view chapter_voice(int chapter);
// The roar of the dragon of monster kind 1001 to 1005; empty for any other kind.
std::string_view dragon_roar(int monster_kind);

// Every name above once, in the order of this file.
const std::vector<std::string_view>& all_sounds();

}  // namespace vm::snd
