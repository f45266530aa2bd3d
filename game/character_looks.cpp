// The looks of the three characters. Every skin of a set differs from its siblings in its
// figure, plate or mark, and no skin wears another character's classic figure, so a worn
// skin never passes for a friend. Figures that are people keep to glyphs that read at the
// battle's size (about 75 px); a figure shared within a set gets its own plate, mark and tint.
#include "game/character_looks.h"

#include <algorithm>
#include <array>

namespace vm {
namespace {

using F = ShotForm;

// Kobbin, the warden of the mushroom woods.
constexpr std::array<CharacterLook, 10> kKobbin = {{
    {"Classic", "🧝", {70, 170, 90, 255}, "", kWhite, {255, 220, 80, 255}, F::Pellet},
    {"Outlaw", "🤠", {180, 120, 60, 255}, "", kWhite, {255, 170, 70, 255}, F::Pellet},
    {"Ninja", "🥷", {50, 55, 95, 255}, "", kWhite, {220, 225, 245, 255}, F::Star},
    {"Wizard", "🧙", {130, 80, 210, 255}, "✨", kWhite, {190, 130, 255, 255}, F::Flame},
    {"Knight", "🤺", {170, 45, 55, 255}, "🛡", kWhite, {230, 235, 245, 255}, F::Pellet},
    {"Prince", "🤴", {60, 100, 210, 255}, "", kWhite, {255, 230, 120, 255}, F::Pellet},
    {"Vampire", "🧛", {150, 30, 110, 255}, "🦇", kWhite, {220, 0, 70, 255}, F::Bat},
    {"Genie", "🧞", {220, 170, 50, 255}, "", kWhite, {255, 120, 220, 255}, F::Pellet},
    {"Robot", "🤖", {30, 170, 180, 255}, "⚡", kWhite, {110, 220, 255, 255}, F::Spark},
    {"Hero", "🦸", {240, 120, 30, 255}, "⭐", kWhite, {255, 250, 150, 255}, F::Pellet},
}};

// Quessa, the huntress with the bow.
constexpr std::array<CharacterLook, 9> kQuessa = {{
    {"Classic", "🧚‍♀️", {60, 160, 140, 255}, "🏹", kWhite, {120, 240, 200, 255}},
    {"Frost", "🧚‍♀️", {150, 205, 245, 255}, "❄", {190, 225, 255, 255}, {200, 240, 255, 255}},
    {"Blossom", "🧚‍♀️", {230, 130, 170, 255}, "🌸", kWhite, {255, 180, 210, 255}},
    {"Mermaid", "🧜‍♀️", {30, 110, 190, 255}, "", kWhite, {90, 220, 255, 255}},
    {"Princess", "👸", {220, 180, 80, 255}, "", kWhite, {255, 220, 120, 255}},
    {"Ember", "🧚", {220, 90, 40, 255}, "🔥", kWhite, {255, 140, 50, 255}},
    {"Shadow", "🧚‍♀️", {60, 40, 100, 255}, "🌙", {160, 140, 200, 255}, {180, 120, 255, 255}},
    {"Angel", "👼", {235, 225, 200, 255}, "", kWhite, {255, 255, 220, 255}},
    {"Queen", "🧝‍♀️", {140, 50, 160, 255}, "👑", kWhite, {230, 160, 255, 255}},
}};

// Pelloc, the grumbling alchemist and his bombs.
constexpr std::array<CharacterLook, 6> kPelloc = {{
    {"Classic", "🧙‍♂️", {210, 120, 50, 255}, "💣", kWhite, {255, 150, 60, 255}},
    {"Miner", "👷", {180, 150, 60, 255}, "⛏", kWhite, {255, 210, 90, 255}},
    {"Santa", "🎅", {200, 50, 50, 255}, "🎁", kWhite, {255, 90, 90, 255}},
    {"Troll", "🧌", {90, 140, 80, 255}, "🧨", kWhite, {160, 230, 110, 255}},
    {"Viking", "🧔", {90, 130, 170, 255}, "🪓", {255, 225, 190, 255}, {170, 210, 255, 255}},
    {"Golem", "🗿", {110, 110, 110, 255}, "💥", kWhite, {230, 200, 120, 255}},
}};

}  // namespace

std::span<const CharacterLook> character_looks(Character who) {
  switch (who) {
    case Character::Kobbin: return kKobbin;
    case Character::Quessa: return kQuessa;
    case Character::Pelloc: return kPelloc;
  }
  return kKobbin;
}

const CharacterLook& character_look(Character who, int skin) {
  std::span<const CharacterLook> looks = character_looks(who);
  const int last = static_cast<int>(looks.size()) - 1;
  return looks[static_cast<std::size_t>(std::clamp(skin, 0, last))];
}

}  // namespace vm
