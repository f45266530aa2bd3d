// The milestone table and the achievement posts.
#include "state/achievements.h"

#include <array>

namespace vm {

namespace {

// Table order is posting order. The count is 1 + 35 + 1, and the size must match it: an array
// longer than its list would end in entries with stage 0 and an empty key.
constexpr std::array<Milestone, 37> kMilestones = {{
    {5, "ach_stage5"},       {10, "ach_chapter1"},    {20, "ach_chapter2"},    {30, "ach_chapter3"},
    {40, "ach_chapter4"},    {50, "ach_chapter5"},    {60, "ach_chapter6"},    {70, "ach_chapter7"},
    {80, "ach_chapter8"},    {90, "ach_chapter9"},    {100, "ach_chapter10"},  {110, "ach_chapter11"},
    {120, "ach_chapter12"},  {130, "ach_chapter13"},  {140, "ach_chapter14"},  {150, "ach_chapter15"},
    {160, "ach_chapter16"},  {170, "ach_chapter17"},  {180, "ach_chapter18"},  {190, "ach_chapter19"},
    {200, "ach_chapter20"},  {210, "ach_chapter21"},  {220, "ach_chapter22"},  {230, "ach_chapter23"},
    {240, "ach_chapter24"},  {250, "ach_chapter25"},  {260, "ach_chapter26"},  {270, "ach_chapter27"},
    {280, "ach_chapter28"},  {290, "ach_chapter29"},  {300, "ach_chapter30"},  {310, "ach_chapter31"},
    {320, "ach_chapter32"},  {330, "ach_chapter33"},  {340, "ach_chapter34"},  {350, "ach_chapter35"},
    {351, "ach_final"},
}};

bool cleared(const GameState& gs, int stage) {
  // The bounds are tested before the index, so stage 0 or one past kStageCount reads as not
  // cleared.
  return stage >= 1 && stage <= kStageCount && gs.stg[static_cast<std::size_t>(stage)] >= 1;
}

}  // namespace

std::span<const Milestone> milestones() { return kMilestones; }

std::string_view milestone_setting(int stage) {
  for (const Milestone& m : kMilestones)
    if (m.stage == stage) return m.setting;
  return {};
}

// Each failed test ends the call silently, with nothing queued for later.
void achievement(const GameState& gs, AchievementPlatform& platform, int stage, const std::string& id,
                 double percent) {
  if (!platform.online()) return;
  if (!platform.signed_in()) return;
  if (!cleared(gs, stage)) return;
  platform.post_achievement(id, percent);
}

void post_milestone(const GameState& gs, AchievementPlatform& platform, int stage) {
  const std::string_view key = milestone_setting(stage);
  if (key.empty()) return;
  // The identifier is fetched as an argument, so before achievement runs its online and signed-in
  // tests.
  achievement(gs, platform, stage, platform.setting(key), 100);
}

void add_achieve(const GameState& gs, AchievementPlatform& platform) {
  // No record of earlier posts is kept here, so a later call posts the cleared milestones again.
  for (const Milestone& m : kMilestones) post_milestone(gs, platform, m.stage);
}

}  // namespace vm
