// A fixture screen for developers and the replay runner: the story page of the latest
// chapter the save folder has cleared, created the way the stage result creates it after a
// won tenth stage (with the interstitial advert entity), or the ending once the final stage
// has been won. It boots the save folder first, as the prologue does.
#pragma once

#include <string_view>

namespace vm {

class World;

inline constexpr std::string_view kStoryFixtureScreen = "StoryFixtureScreen";

void add_story_fixture_screen(World& world);

}  // namespace vm
