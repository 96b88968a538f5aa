#include "engine/net/network.h"
#include "support/cheats.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

std::uint64_t dropped(TestGame& game) {
    return game.game().network().meaninglessMessages();
}

/// Each lie that a client tells about its own fighter or looks is dropped by the host and counted, and
/// nobody else sees it; an honest match gives no such count.
TEST(HonestValues, EveryLieIsDroppedCountedAndSeenByNobody) {
    TestMatch match({.clients = 2});
    match.run(2);
    for (TestGame& peer : match.games()) EXPECT_EQ(dropped(peer), 0u);

    TestGame& cheater = match.client(0);
    for (const Cheat& cheat : cheats()) {
        SCOPED_TRACE(cheat.name);
        const CheaterAsSeen onHost = cheaterAsSeen(match.host(), cheater);
        const CheaterAsSeen onWitness = cheaterAsSeen(match.client(1), cheater);
        const std::uint64_t droppedBefore = dropped(match.host());
        cheat.send(cheater);
        match.run(0.5f);
        EXPECT_TRUE(cheaterAsSeen(match.host(), cheater).alike(onHost));
        EXPECT_TRUE(cheaterAsSeen(match.client(1), cheater).alike(onWitness));
        EXPECT_EQ(dropped(match.host()), droppedBefore + 1);
    }
}

} // namespace
} // namespace tf
