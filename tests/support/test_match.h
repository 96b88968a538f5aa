#pragma once

#include "support/party.h"
#include "support/test_arena.h"

namespace tf {

struct MatchPlan {
    int clients = 0;
    Arena arena = flatArena({});
    /// With bots it is a campaign level, and without a free-for-all.
    int bots = 0;
    int health = 100;
    /// One of `modes`.
    int mode = 0;
    /// The clients' lines can be given delay and loss.
    bool relayed = false;
    /// Runs on every game before its first frame.
    Party::Preparation prepare;
};

/// A party in a match, with every fighter out of its pod. Throws if it does not get there.
class TestMatch final : public Party {
public:
    explicit TestMatch(const MatchPlan& plan = {});
};

/// Makes that game mode the only one that the host ticks, and owns it, so that a free-for-all plays it.
void tickOnlyMode(TestGame& host, int mode);
/// The root of the fighter that this game's player drives.
GameObject& localFighter(TestGame& game);
/// The same networked object on another peer; empty if that has none.
Ref<GameObject> copyOn(TestGame& peer, const GameObject& original);
/// Puts the pointer over a point of the world.
void pointAt(TestGame& game, Vec3 point);

} // namespace tf
