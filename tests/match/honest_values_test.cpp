#include "combat/health_ai.h"
#include "engine/net/network.h"
#include "shared/names.h"
#include "support/cheats.h"
#include "support/test_match.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>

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

/// A dead client's ghost drifts where it likes within the arenas, but a place beyond them is a lie too.
TEST(HonestValues, AGhostsPlaceBeyondTheArenasIsDroppedCountedAndSeenByNobody) {
    constexpr float drift = 5.0f;
    TestMatch match({.clients = 2});
    TestGame& cheater = match.client(0);
    HealthAI& fighter = *copyOn(match.host(), localFighter(cheater))->get<HealthAI>();
    fighter.CmdUpdateHealth(fighter.health);
    ASSERT_TRUE(match.runUntil([&] { return cheater.scene().findTagged(tags::ownGhost).get() != nullptr; }));
    match.run(1);
    const GameObject& ghost = *cheater.scene().findTagged(tags::ownGhost);
    const std::array witnesses{&match.host(), &match.client(1)};
    std::vector<Vec2> before;
    for (TestGame* peer : witnesses) before.push_back(copyOn(*peer, ghost)->position());
    const std::uint64_t droppedBefore = dropped(match.host());

    moveGhostBeyondTheArenas(cheater);
    match.run(0.5f);
    for (std::size_t i = 0; i < witnesses.size(); ++i)
        EXPECT_LE(glm::distance(Vec2(copyOn(*witnesses[i], ghost)->position()), before[i]), drift);
    EXPECT_EQ(dropped(match.host()), droppedBefore + 1);
}

} // namespace
} // namespace tf
