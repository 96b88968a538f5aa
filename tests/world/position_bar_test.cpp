/*
 * Plays a collapsing match on a host and one client and compares the position bar with the ground.
 * When the piece at x = 175 has fallen on both, the bar's edge must stand within 5 of that place
 * on each.
 */
#include "shared/sync_data.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf {
namespace {

constexpr float arenaWidth = 480;

Ref<GameObject> sliceAt(TestGame& peer, float x) {
    // Gives an empty reference while no slice is within 1 unit of x, so callers can wait for it to
    // appear.
    for (const Ref<GameObject>& slice : peer.scene().allNamed("Slice"))
        if (std::abs(slice->position().x - x) < 1) return slice;
    return {};
}

/// Half the width of the ground that still stands, as the position bar tells it.
float edgeOnBar(TestGame& peer, float barAtStart) {
    // The full bar gives 480 / 2 = 240; an edge at 175 needs about 0.73 of it.
    return peer.scene().find("PlayerUI/HUD/Panel/World")->localScale().x / barAtStart * arenaWidth / 2;
}

TEST(Collapse, ThePositionBarPassesAPieceAsItFalls) {
    Arena arena = flatArena({});
    arena.width = arenaWidth;
    Party party(1, TestGame::Content::tumblefire, [&](TestGame& peer) { playOn(peer.game(), arena); });
    ASSERT_TRUE(party.connect());
    tickOnlyMode(party.host(), modes::scavenger);
    // Set on the client alone; both games must still drop the piece together.
    party.client(0).shared<SyncData>().worldSize = 13;
    constexpr float x = 175; // Due 35 - x / 7 = 10 seconds into the match.
    ASSERT_TRUE(party.startMatch() && party.runUntilAll([](TestGame& peer) { return !!sliceAt(peer, x); }));
    // Taken before any check of the fall, as the measure for the later widths.
    const float wholeBar = party.host().scene().find("PlayerUI/HUD/Panel/World")->localScale().x;

    const auto falling = [](TestGame& peer) { return sliceAt(peer, x)->position().y < 0; };
    party.run(9.5f);
    for (TestGame& peer : party.games()) EXPECT_FALSE(falling(peer));
    ASSERT_TRUE(party.runUntil([&] { return std::ranges::any_of(party.games(), falling); }, 1));
    EXPECT_TRUE(party.runUntilAll(falling, 0.5f));
    for (TestGame& peer : party.games()) EXPECT_NEAR(edgeOnBar(peer, wholeBar), x, 5);
}

} // namespace
} // namespace tf
