/*
 * Checks what a hit or a death looks like on each peer: the flash on the body, the shooter's
 * marker and the shake of the camera. The fixture's helpers read these from one peer's scene at a
 * time. They last for moments, so the tests sample them frame by frame during the fire instead of
 * looking once at the end.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/combatant.h"

#include <gtest/gtest.h>

#include <map>

namespace tf {
namespace {

/// A host and a guest a few steps apart, in a free-for-all that does not end.
class HitLooks : public testing::Test {
protected:
    HitLooks() {
        keepMatchGoing(match);
        host.standAt(200);
        guest.standAt(225);
        match.run(2);
    }

    /// The host's fighter as that peer shows it.
    bool flashes(TestGame& peer) const {
        return copyOn(peer, host.body())->find("Flash")->get<SilhouetteRenderer>()->enabled();
    }
    static float shake(TestGame& peer) { return glm::length(Camera::main(peer.scene())->shake); }
    static bool marked(TestGame& peer) { return static_cast<bool>(peer.scene().find("Hit Marker(Clone)")); }

    TestMatch match{{.clients = 1}};
    Combatant host{match, match.host()};
    Combatant guest{match, match.client(0)};
};

TEST_F(HitLooks, AHitFlashesTheVictimOnEveryPeerMarksItForTheShooterAndShakesOnlyTheVictimsView) {
    host.setHealth(1e4f);
    guest.pickUp("minigun");
    std::map<const TestGame*, bool> flashed;
    bool shooterMarked = false, othersMarked = false, victimShaken = false, shooterShaken = false;
    int flashesSeen = 0, framesLit = 0, longestFlash = 0;
    guest.fireAt(host.body(), 1.0f, [&] {
        for (TestGame& peer : match.games()) flashed[&peer] |= flashes(peer);
        // Counts how long the current flash has been lit; a count of 1 marks its first frame. Lit,
        // lit, dark, lit gives 1, 2, 0, 1: two flashes, the longest of 2 frames.
        framesLit = flashes(host.game()) ? framesLit + 1 : 0;
        flashesSeen += framesLit == 1;
        longestFlash = std::max(longestFlash, framesLit);
        shooterMarked |= marked(guest.game());
        othersMarked |= marked(host.game());
        victimShaken |= shake(host.game()) > 0;
        shooterShaken |= shake(guest.game()) > 0;
        return false;
    });
    ASSERT_LT(host.health(), 1e4f);
    for (TestGame& peer : match.games()) EXPECT_TRUE(flashed[&peer]);
    EXPECT_TRUE(shooterMarked && !othersMarked);
    EXPECT_TRUE(victimShaken && !shooterShaken);
    EXPECT_GE(flashesSeen, 2) << "under steady fire the body blinks";
    EXPECT_LE(longestFlash, 7) << "and is never covered for long";

    match.run(0.6f);
    for (TestGame& peer : match.games()) EXPECT_FALSE(flashes(peer)) << "a flash is over within a moment";
    EXPECT_EQ(shake(host.game()), 0);
}

TEST_F(HitLooks, ADeathShakesTheViewsNearItButNotOneFarAway) {
    // The guest is 300 units from the host's place at 200, too far for the shake.
    guest.standAt(-100);
    match.run(2);
    host.setHealth(0);
    EXPECT_FALSE(match.runUntil([&] { return shake(guest.game()) > 0; }, 0.5f));

    match.run(2);
    // Now 5 units from where the host died, so that the host's ghost is close to the second death.
    guest.standAt(195);
    match.run(1);
    guest.setHealth(0);
    EXPECT_TRUE(match.runUntil([&] { return shake(host.game()) > 0; }, 0.5f)) << "the ghost's view is near";
}

} // namespace
} // namespace tf
