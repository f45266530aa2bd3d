#include "shop/skin_looks.h"

#include <array>

namespace vm::shop {
namespace {

constexpr std::array<SkinLook, 10> kHero = {{
    {"Classic", "🧝", {70, 170, 90, 255}, "", kWhite},
    {"Outlaw", "🤠", {190, 120, 60, 255}, "", kWhite},
    {"Ninja", "🥷", {60, 60, 90, 255}, "", kWhite},
    {"Wizard", "🧙", {110, 80, 190, 255}, "✨", kWhite},
    {"Knight", "🤺", {150, 160, 180, 255}, "🛡", kWhite},
    {"Prince", "🤴", {210, 170, 60, 255}, "", kWhite},
    {"Vampire", "🧛", {150, 30, 50, 255}, "🦇", kWhite},
    {"Genie", "🧞", {40, 150, 200, 255}, "", kWhite},
    {"Robot", "🤖", {90, 110, 130, 255}, "⚡", kWhite},
    {"Hero", "🦸", {220, 60, 60, 255}, "⭐", kWhite},
}};

constexpr std::array<SkinLook, 9> kQuessa = {{
    {"Classic", "🧚", {60, 160, 140, 255}, "🏹", kWhite},
    {"Frost", "🧚", {120, 190, 240, 255}, "❄", {200, 230, 255, 255}},
    {"Blossom", "🧚", {230, 130, 170, 255}, "🌸", kWhite},
    {"Mermaid", "🧜", {40, 170, 190, 255}, "", kWhite},
    {"Princess", "👸", {220, 180, 80, 255}, "", kWhite},
    {"Ember", "🧚", {220, 90, 40, 255}, "🔥", {255, 200, 170, 255}},
    {"Shadow", "🧚", {80, 50, 120, 255}, "🌙", {170, 150, 200, 255}},
    {"Angel", "👼", {230, 230, 240, 255}, "", kWhite},
    {"Queen", "👸", {130, 60, 160, 255}, "👑", kWhite},
}};

constexpr std::array<SkinLook, 6> kPelloc = {{
    {"Classic", "🧙", {200, 120, 50, 255}, "💣", kWhite},
    {"Miner", "👷", {180, 150, 60, 255}, "💣", kWhite},
    {"Santa", "🎅", {200, 50, 50, 255}, "🎁", kWhite},
    {"Troll", "🧌", {90, 140, 80, 255}, "🧨", kWhite},
    {"Viking", "🧔", {90, 130, 170, 255}, "🪓", {255, 225, 190, 255}},
    {"Golem", "🗿", {110, 110, 110, 255}, "💥", kWhite},
}};

}  // namespace

std::span<const SkinLook> skin_looks(SkinSet set) {
  switch (set) {
    case SkinSet::Hero: return kHero;
    case SkinSet::Quessa: return kQuessa;
    case SkinSet::Pelloc: return kPelloc;
  }
  return {};
}

}  // namespace vm::shop
