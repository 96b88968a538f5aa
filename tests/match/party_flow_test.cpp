/*
 * Plays matches on several games at once, a host and its clients, by clicking their menus and end
 * panels and reading what each screen shows. The PartyFlow helpers form a cycle: expectMatch waits
 * until all devices are in a match, kill decides it, and finish leaves the end panel by way of the
 * lobby, after which expectMatch or expectPartyInMenu checks where the party went. A failed ASSERT
 * ends only the helper it stands in, so tests wrap a helper in ASSERT_NO_FATAL_FAILURE where later
 * steps depend on it. The PartyStatus tests build parties of their own and check the note on the
 * home screen.
 */
#include "combat/health_ai.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fighter/player_control.h"
#include "fighter/spawn_rocket_ai.h"
#include "match/host_server.h"
#include "match/reconnect.h"
#include "menu_steps.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"
#include "support/log_capture.h"
#include "support/party.h"
#include "support/test_match.h"
#include "world/arena_catalogue.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

// An upper limit in expectMatch, which goes on as soon as the match is up everywhere. The test of
// the failed rejoin uses it as a plain running time instead.
constexpr float levelChangeSeconds = 12;
/// An end panel ignores the fire button's last presses.
constexpr float panelGuardSeconds = 1;

class PartyFlow : public testing::Test {
protected:
    // Every device must have one PlayerControl for each member, so three devices must each see
    // three. Level counts from 1 and chunkID from 0: level 2 waits for chunkID 1. Outside the
    // campaign the level is ignored, and callers pass 0. The end panel has to be gone too, or
    // after Retry, where mode and level stay the same, the finished match could pass for the new
    // one.
    void expectMatch(bool campaign, int level) {
        const auto playing = [&](TestGame& game) {
            const SyncData& match = game.shared<SyncData>();
            return game.scene().all<PlayerControl>().size() == party.games().size() && !endPanelShows(game) &&
                   match.isCampaign == campaign && (!campaign || match.chunkID == level - 1);
        };
        ASSERT_TRUE(party.runUntilAll(playing, levelChangeSeconds));
        party.run(1.5f);
    }

    void collectDailyReward() { click(host, "DailyReward(Clone)/Box/Body/OK"); }

    static bool endPanelShows(TestGame& game) {
        return showsText(game, "Level cleared!") || showsText(game, "Defeated") ||
               showsText(game, "Match over");
    }

    // Works on the host's fighters and passes each victim's own current health as the amount: one
    // with 80 health is sent 80, which leaves it nothing. The predicate thereby decides who wins.
    void kill(const std::function<bool(const HealthAI&)>& victim) {
        for (const auto& fighter : host.scene().all<HealthAI>()) {
            if (victim(*fighter)) fighter->CmdUpdateHealth(fighter->health);
        }
    }
    static bool human(const HealthAI& fighter) {
        return static_cast<bool>(fighter.object().get<PlayerControl>());
    }

    /// Waits for the end panels on every device, then presses a button of the host's.
    void finish(const std::string& panel, const std::string& button) {
        // The same panel has two paths: Won is PlayerUI/Won on the host and PlayerUI/ClientWon on
        // a client.
        ASSERT_TRUE(party.runUntilAll([&](TestGame& game) {
            return visible(game, (&game == &host ? "PlayerUI/" : "PlayerUI/Client") + panel);
        }));
        party.run(panelGuardSeconds);
        click(host, "PlayerUI/" + panel + "/Box/Body/" + button);
        // Next and Retry pass through the lobby just as Home does, so this tells nothing about
        // where the party ends up. The caller checks that next.
        ASSERT_TRUE(party.runUntil([&] { return host.scene().name() == scenes::lobby; }));
    }

    void expectPartyInMenu(int members) {
        // The count includes the host itself: with two clients it is 3.
        ASSERT_TRUE(party.runUntil([&] { return networkOf(host).connectionCount() == members; }));
        // Gives a late error or a loading screen that stays up time to show before the checks that
        // there is none.
        party.run(2);
        for (TestGame& game : party.games()) {
            EXPECT_EQ(game.scene().name(), scenes::lobby);
            EXPECT_FALSE(visible(game, "Canvas/Loading"));
            EXPECT_EQ(takeMessage(game), "");
        }
    }

    // Brings the clients in by two routes: Bea picks the host from the list of servers found, and
    // Cyd types an address. The port is only known at run time, so the address checks compare just
    // the ending, such as ":5000" for port 5000.
    void meetInTheMenu() {
        const std::uint16_t port = freePort();
        hostOn(host, std::to_string(port), "Sofa club");
        openPartyPage(bea, "Join");
        ASSERT_TRUE(party.runUntil([&] { return showsText(bea, "Sofa club"); }));
        ASSERT_EQ(bea.scene().allNamed("Server(Clone)").size(), 1u) << "one entry for twenty answers";
        const std::string where = ":" + std::to_string(port);
        EXPECT_THAT(bea.scene().find("Server(Clone)")->child(1).get<Text>()->text, testing::EndsWith(where));
        EXPECT_THAT(host.scene().first<HostServer>()->localIP->text, testing::EndsWith(where));
        click(bea, "Server(Clone)");
        party.run(0.5f);
        joinByAddress(cyd, "localhost", port);
        expectPartyInMenu(3);
        EXPECT_TRUE(showsText(bea, "Host is choosing!"));
    }

    void chat() {
        for (TestGame& game : party.games()) {
            openPartyPage(game, "Party");
            party.step();
        }
        // Letters outside ASCII must survive typing, sending and showing, on the sender's own
        // device as well.
        typeInto(cyd, "Canvas/Party/Box/Body/Chat/Entry", "привет!");
        click(cyd, "Canvas/Party/Box/Body/Chat/Send");
        party.run(2.5f);
        for (TestGame& game : party.games()) {
            EXPECT_TRUE(showsText(game, "Cyd: привет!"));
            EXPECT_EQ(game.scene().allNamed("PartyMember(Clone)").size(), 3u);
        }
        click(host, "Canvas/JoinMinor/Back");
    }

    // Handed out from the back: Abe to the host, then Bea to client 0 and Cyd to client 1. It must
    // be declared before party, whose constructor is given the callback that uses it, and it must
    // hold a name for each game, since back() on an empty vector is undefined.
    std::vector<std::string> names{"Cyd", "Bea", "Abe"};
    Party party{2, TestGame::Content::tumblefire, [this](TestGame& game) {
                    game.game().prefs().setString("name", names.back());
                    names.pop_back();
                }};
    // These refer into party, so they must stay declared after it.
    TestGame& host = party.host();
    TestGame& bea = party.client(0);
    TestGame& cyd = party.client(1);
};

// Level 1 is won and level 2 lost twice, so that Next, Retry and Home each get pressed in a
// campaign before the party turns to a free-for-all.
TEST_F(PartyFlow, ThreeFriendsPlayAnEveningByTheRealButtons) {
    ASSERT_NO_FATAL_FAILURE(meetInTheMenu());
    // Kept for comparison after three levels: the host must still use the port its friends joined
    // by.
    const std::uint16_t port = networkOf(host).port;
    ASSERT_NO_FATAL_FAILURE(chat());

    pressLevel(host, 1);
    ASSERT_NO_FATAL_FAILURE(expectMatch(true, 1));
    kill(std::not_fn(human));
    ASSERT_NO_FATAL_FAILURE(finish("Won", "Next"));
    ASSERT_NO_FATAL_FAILURE(expectMatch(true, 2));
    kill(human);
    ASSERT_NO_FATAL_FAILURE(finish("Lost", "Retry"));
    ASSERT_NO_FATAL_FAILURE(expectMatch(true, 2));
    kill(human);
    ASSERT_NO_FATAL_FAILURE(finish("Lost", "Home"));
    ASSERT_NO_FATAL_FAILURE(expectPartyInMenu(3));
    EXPECT_EQ(networkOf(host).port, port);
    EXPECT_EQ(host.shared<SyncData>().serverName, "Sofa club");
    // A freshly constructed SyncData supplies the default, so the test does not repeat the number.
    EXPECT_EQ(host.shared<SyncData>().health, SyncData().health) << "not the last level's";

    collectDailyReward();
    click(host, "Canvas/Minor/SinglePlayer");
    click(host, "Canvas/PlayMinor/FreeForAll");
    click(host, "Canvas/FreeForAll/Box/Body/Levels/Fight");
    ASSERT_NO_FATAL_FAILURE(expectMatch(false, 0));
    // Spares only the fighter of connection 1, which is Bea's, so every device must announce her.
    // The odd capitals in the text below are part of what is looked for.
    kill([](const HealthAI& fighter) { return fighter.owner() != 1; });
    const std::string winner = "Well DOne Bea You won";
    EXPECT_TRUE(party.runUntilAll([&](TestGame& game) { return showsText(game, winner); }));
    ASSERT_NO_FATAL_FAILURE(finish("MatchOver", "Next"));
    ASSERT_NO_FATAL_FAILURE(expectMatch(false, 0));
}

TEST_F(PartyFlow, AfterTheLastLevelThePartyGoesHomeAndOnlyTheHostCanChangeLevels) {
    const int last = std::ssize(host.shared<ArenaCatalogue>().levels);
    // Gives every level but the last a record, so that the last can be pressed: with 10 levels,
    // indexes 0 to 8 are written. The lobby is loaded again afterwards, so that its menu starts
    // with these records in place.
    for (int won = 0; won < last - 1; ++won) host.game().prefs().setFloat(prefKeys::levelRecord(won), 50);
    host.scene().load(scenes::lobby);
    party.step(2);
    collectDailyReward();
    ASSERT_TRUE(party.connect());
    pressLevel(host, last);
    ASSERT_NO_FATAL_FAILURE(expectMatch(true, last));

    // A client asks for the level change. The request must have no effect even once the level is
    // won, so the host's reconnectServer has to be false still a second later.
    bea.scene().find(objects::localPlayer)->get<Reconnect>()->CmdLevelUpdate();
    kill(std::not_fn(human));
    party.run(1);
    EXPECT_FALSE(host.shared<SyncData>().reconnectServer);

    ASSERT_NO_FATAL_FAILURE(finish("Won", "Next"));
    // No level follows the last one, so here Next leads to the menu, with all three still
    // connected.
    expectPartyInMenu(3);
}

TEST_F(PartyFlow, APlayerWhoseLineFailsIsNamedToTheHostItsLogAndTheOthers) {
    constexpr float silenceSeconds = 16.0f;
    ASSERT_TRUE(party.connect(true));
    for (TestGame& game : party.games()) openPartyPage(game, "Party");
    // Has to exist before the cut, in order to hold what is logged from then on.
    const LogCapture log;
    // The front relay carries Bea's connection, as the messages expected below show. She sends no
    // goodbye, so the host has to conclude from the silence that she is gone.
    party.relays().front().cut = true;
    party.run(silenceSeconds);
    EXPECT_EQ(takeMessage(host), "Network Error! INFO: Bea lost the connection.");
    EXPECT_TRUE(log.contains("Bea lost the connection."));
    EXPECT_TRUE(showsText(cyd, "Bea lost the connection."));
}

TEST_F(PartyFlow, ALeaverStopsNobodyAndAFailedRejoinLeavesAWorkingMenu) {
    ASSERT_TRUE(party.connect(true));
    click(host, "Canvas/Minor/SinglePlayer");
    click(host, "Canvas/PlayMinor/FreeForAll");
    click(host, "Canvas/FreeForAll/Box/Body/Levels/Fight");
    ASSERT_NO_FATAL_FAILURE(expectMatch(false, 0));

    // Cyd leaves first. When the host's fighter then dies, only Bea's is left and the match ends.
    networkOf(cyd).stop();
    kill([](const HealthAI& fighter) { return fighter.owner() == hostConnection; });
    // finish would not do here, because it waits for a panel on every device and Cyd has left the
    // match.
    ASSERT_TRUE(
        party.runUntil([&] { return visible(bea, "PlayerUI/ClientMatchOver") && endPanelShows(host); }));
    party.run(panelGuardSeconds);
    click(host, "PlayerUI/MatchOver/Box/Body/Next");
    // Bea must be loading before the loss begins, so that it strikes her rejoin and not the match
    // that is just ending.
    ASSERT_TRUE(party.runUntil([&] { return visible(bea, "Canvas/Loading"); }));

    party.relays().front().loss = 1;
    party.run(levelChangeSeconds);
    EXPECT_EQ(takeMessage(bea), "Network Error! INFO: The host has left.");
    EXPECT_FALSE(visible(bea, "Canvas/Loading"));
    EXPECT_EQ(host.scene().name(), scenes::main) << "the host plays on without the missing";
}

TEST_F(PartyFlow, AClientThatMissesTheWordOfALevelChangeForAMomentStillComesAlong) {
    constexpr float briefCut = 0.8f;
    ASSERT_TRUE(party.connect(true));
    click(host, "Canvas/Minor/SinglePlayer");
    click(host, "Canvas/PlayMinor/FreeForAll");
    click(host, "Canvas/FreeForAll/Box/Body/Levels/Fight");
    ASSERT_NO_FATAL_FAILURE(expectMatch(false, 0));

    kill([](const HealthAI& fighter) { return fighter.owner() != hostConnection; });
    ASSERT_TRUE(party.runUntilAll([&](TestGame& game) { return endPanelShows(game); }));
    party.run(panelGuardSeconds);
    // The cut comes before the click, so that the level change is announced while Bea cannot hear
    // it. After 0.8 seconds the connection is back, and expectMatch still demands three fighters
    // on all three devices.
    party.relays().front().cut = true;
    click(host, "PlayerUI/MatchOver/Box/Body/Next");
    party.run(briefCut);
    party.relays().front().cut = false;
    ASSERT_NO_FATAL_FAILURE(expectMatch(false, 0));
}

/// Where a name tag shows, a little larger than its letters can be.
Rect screenAreaOf(const WorldText& tag) {
    constexpr float widestLetter = 0.7f;
    const Camera& camera = *Camera::main(tag.scene());
    const Vec3 middle = tag.object().position();
    // Half the width is letters times size times 0.7, halved. "Bea" at size 1 gives 1.05, so the
    // area is 2.1 wide and 2 high in world units.
    const Vec2 halfSize{widestLetter * tag.size * static_cast<float>(tag.text.size()) / 2, tag.size};
    const Vec2 a = camera.worldToScreen(middle - Vec3(halfSize, 0));
    const Vec2 b = camera.worldToScreen(middle + Vec3(halfSize, 0));
    // The corners are sorted again on screen, where an axis may run the other way. overlap relies
    // on min being the smaller on both axes.
    return {glm::min(a, b), glm::max(a, b)};
}

// Areas that merely touch do not overlap: if a ends at x 10 and b starts there, 10 < 10 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The home screen says what the device is doing in the party, and the note covers no fighter's name.
TEST(PartyStatus, SaysWhatThePartyIsClearOfTheNames) {
    Party party(1);
    ASSERT_TRUE(party.connect());
    party.run(3);
    const std::vector<std::pair<TestGame*, std::string>> notes{{&party.host(), "Hosting a party of 2"},
                                                               {&party.client(0), "In a party of 2"}};
    for (const auto& [game, note] : notes) {
        for (const Vec2 size : {Vec2(800, 600), Vec2(1280, 720), Vec2(3440, 1440)}) {
            game->game().display().setFullScreen(false);
            game->game().display().fitWindow(size);
            party.run(1);
            EXPECT_TRUE(showsText(*game, note)) << note;
            const Rect badge =
                game->scene().find("Canvas/PartyStatus/Badge")->get<RectTransform>()->frame().area;
            const auto tags = game->scene().all<WorldText>();
            // One tag for each of the two fighters. Without this count the loop below would also
            // pass if no tag were found.
            EXPECT_EQ(tags.size(), 2u);
            for (const auto& tag : tags)
                EXPECT_FALSE(overlap(badge, screenAreaOf(*tag)))
                    << tag->text << " at " << size.x << "x" << size.y;
        }
    }
    click(party.host(), "Canvas/Minor/Store");
    party.run(1);
    EXPECT_FALSE(showsText(party.host(), "Hosting a party of 2")) << "only on the home screen";
}

TEST(PartyStatus, ShowsForAHostAloneOnlyIfThePlayerChoseToHost) {
    {
        Party alone(0);
        TestGame& game = alone.host();
        game.step();
        // A port of its own, so that tests which run beside this one and host too do not take it.
        networkOf(game).port = 0;
        pressLevel(game, 1);
        // Looks the fighter up afresh on each call and allows for there being none, as is the case
        // until the level has loaded.
        const auto outOfThePod = [&] {
            const Ref<GameObject> fighter = game.scene().find(objects::localPlayer);
            return fighter && fighter->get<SpawnRocketAI>()->podDestroyed;
        };
        ASSERT_TRUE(alone.runUntil(outOfThePod));
        HealthAI& health = *localFighter(game).get<HealthAI>();
        health.CmdUpdateHealth(health.health);
        ASSERT_TRUE(alone.runUntil([&] { return visible(game, "PlayerUI/Lost"); }));
        alone.run(panelGuardSeconds);
        click(game, "PlayerUI/Lost/Box/Body/Home");
        ASSERT_TRUE(alone.runUntil([&] { return game.scene().name() == scenes::lobby; }));
        alone.run(2);
        // Shows that the note is absent although a server runs, and not because the network has
        // stopped.
        ASSERT_TRUE(networkOf(game).serverRunning()) << "the level's own host still runs";
        EXPECT_FALSE(showsText(game, "Hosting"));
    }
    Party host(0);
    // This time hosting is chosen through the menu, so the note must show even with no client
    // connected.
    hostOn(host.host(), "0");
    host.run(2);
    EXPECT_TRUE(showsText(host.host(), "Hosting: waiting for friends"));
}

} // namespace
} // namespace tf
