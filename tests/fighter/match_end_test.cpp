/*
 * Plays matches to their end and checks which panel opens on which peer and what is stored. The
 * tests hurt fighters directly, let simulated time pass, then read the panels of each game's
 * UpdateUI and its preferences. Host and client have separate panels for the same outcome, so each
 * is looked up in its own game.
 */
#include "combat/health_ai.h"
#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "fighter/player_control.h"
#include "frontend/update_ui.h"
#include "match/player_management.h"
#include "shared/pref_keys.h"
#include "support/test_match.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Simulated seconds after which an end panel can be expected. A test that has already run this
// long needs only a short run to see the effect of a later death.
constexpr float untilPanelsOpen = 6.0f;

void hurt(const GameObject& body, float damage) {
    body.get<HealthAI>()->CmdUpdateHealth(damage);
}

// Bots are found by BaseControl and humans by PlayerControl, so the players are not touched.
void killBots(TestGame& host) {
    for (const Ref<BaseControl>& bot : host.scene().all<BaseControl>()) hurt(bot->object(), 1000);
}

UpdateUI& hudOf(TestGame& game) {
    return *game.scene().first<UpdateUI>();
}

TEST(MatchEndTest, ALevelIsWonWhenTheBotsAreDeadHoweverEarlyAndWhoeverElseLives) {
    TestMatch match({.clients = 1, .bots = 2});
    // The bots die before the match has run at all, and both humans are still alive. Neither may
    // hold up the win.
    killBots(match.host());
    match.run(untilPanelsOpen);
    EXPECT_TRUE(hudOf(match.host()).won->active());
    EXPECT_TRUE(hudOf(match.client(0)).clientWon->active());
    for (TestGame& peer : match.games()) {
        EXPECT_EQ(peer.game().prefs().getInt(prefKeys::wins), 1);
        EXPECT_EQ(PlayerManagement::ofHost(peer.scene())->totalPlayers, 2);
    }
}

TEST(MatchEndTest, TheRecordIsTheBestShareOfHealthAndThePanelShowsItBesideThisRun) {
    struct Case {
        // Empty when no earlier record exists.
        std::optional<float> stored;
        float damage;
        float record;
        std::string_view panel;
    };
    // The record is the percentage of health left out of 200. Damage of 120 leaves 80, which is
    // 40. Damage of 140 leaves 30, so the stored 40 stays, and damage of 80 leaves 60, which
    // replaces it.
    for (const Case& c : {Case{{}, 120, 40, "This run: D Plus    Your best grade: D Plus"},
                          Case{40, 140, 40, "This run: D    Your best grade: D Plus"},
                          Case{40, 80, 60, "This run: C Plus    Your best grade: C Plus"}}) {
        TestMatch match({.bots = 1, .health = 200});
        Preferences& prefs = match.host().game().prefs();
        if (c.stored) prefs.setFloat("0level", *c.stored);
        hurt(localFighter(match.host()), c.damage);
        killBots(match.host());
        match.run(untilPanelsOpen);
        // The fallback of -1 tells a missing record from a real one of 0.
        EXPECT_FLOAT_EQ(prefs.getFloat("0level", -1), c.record);
        EXPECT_FALSE(hudOf(match.host()).deadMessageServer->active());
        EXPECT_TRUE(showsText(match.host(), std::string(c.panel))) << c.panel;
    }
}

// Bots that fall into lava after the last human died do not turn a defeat into a win, but a party that
// clears the level wins it for the fallen too.
TEST(MatchEndTest, ALevelIsWonOnlyWhileAHumanLives) {
    {
        TestMatch match({.bots = 1});
        hurt(localFighter(match.host()), 500);
        match.run(untilPanelsOpen);
        // The defeat is already settled here, so these deaths must add neither a win nor a record.
        killBots(match.host());
        match.run(1.0f);
        EXPECT_TRUE(hudOf(match.host()).deadMessageServer->active());
        EXPECT_FALSE(hudOf(match.host()).won->active());
        EXPECT_FALSE(match.host().game().prefs().has("0level"));
        EXPECT_FALSE(match.host().game().prefs().has(prefKeys::wins));
    }
    TestMatch party({.clients = 1, .bots = 1});
    hurt(localFighter(party.host()), 500);
    killBots(party.host());
    party.run(untilPanelsOpen);
    EXPECT_TRUE(hudOf(party.host()).won->active());
    // The host fell, so its share is 0, yet that is stored because the party won.
    EXPECT_FLOAT_EQ(party.host().game().prefs().getFloat("0level", -1), 0.0f);
}

TEST(MatchEndTest, ALevelIsLostWithTheLastHuman) {
    TestMatch match({.clients = 1, .bots = 1, .health = 5000});
    hurt(localFighter(match.host()), 9000);
    match.run(untilPanelsOpen);
    EXPECT_FALSE(hudOf(match.host()).deadMessageServer->active());
    // The client's own game gives this blow, and the defeat must then show on both peers.
    hurt(localFighter(match.client(0)), 9000);
    match.run(1.0f);
    EXPECT_TRUE(hudOf(match.host()).deadMessageServer->active());
    EXPECT_TRUE(hudOf(match.client(0)).deadMessageClient->active());
}

TEST(MatchEndTest, ALeaverIsCountedDownAndAFreeForAllEndsWhenTheLastTwoDieTogether) {
    TestMatch match({.clients = 2});
    match.run(untilPanelsOpen);
    match.client(1).game().network().stop();
    match.run(1.0f);
    // Read on the remaining client, so the new count must have crossed the network. Two players
    // are left, so nobody has won yet.
    EXPECT_EQ(PlayerManagement::ofHost(match.client(0).scene())->totalPlayers, 2);
    EXPECT_FALSE(hudOf(match.host()).multiWonServer->active());

    // No time passes between the two blows, so there is no moment with a single survivor to be
    // named the winner.
    for (const Ref<PlayerControl>& human : match.host().scene().all<PlayerControl>())
        hurt(human->object(), 1000);
    match.run(1.0f);
    EXPECT_TRUE(hudOf(match.host()).multiWonServer->active());
    EXPECT_TRUE(hudOf(match.client(0)).clientMultiWon->active());
}

TEST(MatchEndTest, AnOnslaughtSendsWavesUntilThePlayerFalls) {
    TestMatch match({.bots = 4, .health = 50000});
    PlayerManagement& host = *PlayerManagement::ofHost(match.host().scene());
    host.run(host.Onslaught());
    match.run(16.0f);
    hurt(localFighter(match.host()), 90000);
    match.run(16.0f);
    // Six bots are more than the four at the start, so waves came. The exact number also shows
    // that they stopped, since 16 more seconds passed after the blow.
    EXPECT_EQ(match.host().scene().all<BaseControl>().size(), 6u);
}

} // namespace
} // namespace tf
