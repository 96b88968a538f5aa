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

struct NewerFiles {
    /// Counters and purchases that a game no longer has after a newer version added keys to its file.
    int lost = 0;
    /// Added keys that the file no longer holds as they were, once the game has saved.
    int dropped = 0;
};
/// Files and backups to which a newer version added keys of every kind of JSON value.
NewerFiles newerFiles(const Wares& wares);
/// Daily rewards beyond one for each day later than any before, while the clock is moved back and forth.
int paidByClock();

/// Purchases that a game showed as made and that the folder lost, when a second game started after the
/// first's lock was deleted or replaced by a folder, or the whole folder was deleted.
int lostWithLockRemoved(const Wares& wares);
/// Rounds in which a game that took the saving over from another shows other counters than the disk.
int staleAfterTakeover(const Wares& wares);

} // namespace tf::bench
