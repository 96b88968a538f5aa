/*
 * Rewrites the count of living fighters when it changes, once the host's object has bound itself.
 */
#include "match/players_left.h"

#include "engine/ui/text.h"
#include "match/player_management.h"

namespace tf {

void PlayersLeft::update(float) {
    // players starts empty, so even a first count of 0 is written.
    if (!playerManagement || players == playerManagement->totalPlayers) return;
    players = playerManagement->totalPlayers;
    text->text = "Players Left: " + std::to_string(*players);
}

} // namespace tf
