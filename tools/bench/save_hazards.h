#pragma once

#include "bench/shopping.h"

namespace tf::bench {

/// Purchases that one of two games, shopping at once on one folder, showed as made and that the folder lost.
int lostWithTwoGames(const Wares& wares);
/// Counters and purchases that a game no longer has after its preference file was damaged between two runs.
int lostAfterDamage(const Wares& wares);
/// Purchases, and balances, that a game shows although they are not stored: on a read-only folder and on a
/// full one.
int unsavedShownAsBought(const Wares& wares);

} // namespace tf::bench
