// The banner advert of a battle screen, at the bottom centre of the display.
#pragma once

namespace vm {

class World;

// Adds the banner at the service's own place, then again with its left edge at half the
// display's width less half the banner's width and its top edge at the display's height
// less the banner's height (the size is known only once it shows).
void add_battle_banner(World& w);
void remove_battle_banner(World& w);

}  // namespace vm
