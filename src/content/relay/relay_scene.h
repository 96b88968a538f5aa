#pragma once

#include <string_view>

namespace tf {

class Game;

inline constexpr std::string_view relayScene = "Relay";

/// Makes this game's next match one between relay players, in a yard with a roof to swing from and a row of
/// weapons. Call it on every peer once the menu has loaded. No menu does.
void useRelayPlayers(Game& game);

} // namespace tf
