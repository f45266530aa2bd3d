/*
 * Hands the platform's game services a name and a line of text for each achievement and
 * leaderboard. Each entry starts from a settings key, which is looked up for the platform's
 * identifier, so the settings must hold their values before this runs.
 */
#include "game/service_descriptions.h"

#include <string>

#include "frontend/final_boss.h"
#include "frontend/story_pages.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vm {

namespace {

// "Chapter 17  Windcut Pass" -> "Windcut Pass": the land a chapter's story page names.
std::string land_of_chapter(int chapter) {
  const std::string title(story::page_text(story::chapter_page(chapter)).title);
  // Two spaces part the chapter number from the land, while single spaces may occur inside the
  // name. A title without the gap is used whole.
  const auto gap = title.find("  ");
  return gap == std::string::npos ? title : title.substr(gap + 2);
}

}  // namespace

void describe_game_services(Services& services) {
  GameServices& platform = services.game_services();
  const Settings& settings = services.settings();
  auto describe = [&](const std::string& key, std::string name, std::string line) {
    platform.describe(settings.text(key), std::move(name), std::move(line));
  };
  describe("ach_stage5", "First Steps", "Clear stage 5 of the Mill Meadows");
  // Each chapter's boss stage is its tenth: chapter 7 names stage 70. Chapter 36 has no entry in
  // this loop; the final boss has a key of its own below.
  for (int c = 1; c <= 35; ++c)
    describe("ach_chapter" + std::to_string(c), land_of_chapter(c),
             "Chapter " + std::to_string(c) + ": win its boss stage, stage " + std::to_string(10 * c));
  describe("ach_final", "The Nexus Saved", "Defeat " + std::string(kFinalBossName) + " in the final stage");
  describe("lb_level", "Hero Level", "Kobbin's level");
  describe("lb_monsters", "Monsters Defeated", "Every monster defeated in every battle");
  describe("lb_final", "Final Stage Level", "The highest level of " + std::string(kFinalBossName) + " beaten");
}

}  // namespace vm
