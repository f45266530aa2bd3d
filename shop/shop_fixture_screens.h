// Fixture screens for tests and developers: ShopFixtureScreen holds the shop button alone over
// a plain screen, so the shop can be opened headless; ShopCapFixtureScreen adds the eight
// level-cap buttons of the last select page beneath it.
#pragma once

#include <string_view>

namespace vm {

class World;

inline constexpr std::string_view kShopFixtureScreen = "ShopFixtureScreen";
inline constexpr std::string_view kShopCapFixtureScreen = "ShopCapFixtureScreen";

void add_shop_fixture_screens(World& world);

}  // namespace vm
