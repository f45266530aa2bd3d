// What the game-services overlay shows for each of the game's achievements and leaderboards:
// a name and a one-line description in place of the platform identifier (the identifiers
// are settings; the words are the game's).
#pragma once

namespace vm {

class Services;

void describe_game_services(Services& services);

}  // namespace vm
