#pragma once

#include <string_view>

namespace tf {

class Game;
struct ShopItem;

// The player's name and looks: in the store, in SyncData, on the menu's fighter and in the party.

inline constexpr std::size_t longestPlayerName = 16;

/// A player who has no name is given one, so that tags and chat can tell everybody apart.
void restorePlayerName(Game& game);
/// A blank name is refused, and the old one stays.
void renamePlayer(Game& game, std::string_view name);

/// Puts on a skin or a colour. A skin brings its own colour with it, if it has one.
void wear(Game& game, const ShopItem& item);

} // namespace tf
