/*
 * Follows whole sessions from lobby to match and back, and checks how each kind of failure ends
 * them and what the player is told. The fixture gives every game of a party a Complaints object
 * that gathers error texts, and expectRefusal() waits for a client to leave and then takes those
 * texts away. Tests about bad lines connect through relays, which can cut, delay, lose, damage or
 * replay datagrams. Time passes only as the party runs, so the durations are game time stepped by
 * the test.
 */
#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/net/network_error_handler.h"
#include "engine/net/transport.h"
#include "support/log_capture.h"
#include "support/net_playground.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Everything that a player would be told.
class Complaints final : public NetworkErrorHandler {
public:
    std::vector<std::string> texts;

    void ErrorSend(const std::string& text) override { texts.push_back(text); }

private:
    // Must outlive the change from lobby to match, or errors after the switch would have no
    // listener. Client and server errors end in the same list, so a host's complaints cover both
    // roles.
    void awake() override {
        object().keepAcrossLoads();
        network().errorHandler = this;
        network().clientError.connect(*this, &Complaints::ErrorSend);
        network().serverError.connect(*this,
                                      [this](const std::string& text, ConnectionId) { ErrorSend(text); });
    }
};

Network& net(TestGame& game) {
    return game.game().network();
}

// Returns the list itself, so that callers can empty it. The game must hold a Complaints object,
// which the fixture creates.
std::vector<std::string>& complaints(TestGame& game) {
    return game.scene().first<Complaints>()->texts;
}

class Session : public testing::Test {
protected:
    /// Whether the client is out of its session within the time, and has been told that.
    void expectRefusal(TestGame& client, CloseReason reason, float seconds = 0.5f) {
        EXPECT_TRUE(party.runUntil([&] { return !net(client).active(); }, seconds));
        // Takes the texts out, so the next refusal in the same test is compared alone. Exactly one
        // text may have come.
        EXPECT_THAT(std::exchange(complaints(client), {}), ElementsAre(describe(reason)));
    }

    Party party{2, TestGame::Content::none, [](TestGame& game) {
                    installPlayground(game);
                    game.scene().create("Complaints").add<Complaints>();
                }};
    // Declared after party, because members are initialized in that order and this one refers into
    // it.
    TestGame& host = party.host();
};

TEST_F(Session, TheLobbySwitchesWhenAllAreReadyAndComesBackOnTheSamePort) {
    ASSERT_TRUE(party.connect());
    // A game sees every lobby player but may speak only for its own.
    const auto getReady = [](TestGame& game) {
        for (const auto& player : game.scene().all<LobbyPlayer>()) {
            if (player->hasAuthority()) player->CmdChangeReadyState(true);
        }
    };
    getReady(host);
    getReady(party.client(0));
    // One player is still not ready, so a whole second must pass without a switch.
    party.run(1);
    EXPECT_EQ(host.scene().name(), "Lobby");
    EXPECT_EQ(party.client(1).scene().all<LobbyPlayer>().size(), 3u);

    getReady(party.client(1));
    ASSERT_TRUE(party.runUntil([&] { return host.scene().name() == "Main"; }));
    // Set as soon as the host is in the match; even so, each game's diary must begin with 8 and
    // not with an earlier value.
    host.scene().find("Board")->get<Probe>()->number = 8;
    party.step(3);
    for (TestGame& game : party.games()) {
        const auto probes = game.scene().all<Probe>();
        // The scene's own Board and one player for each of the three games.
        ASSERT_EQ(probes.size(), 4u);
        EXPECT_THAT(probes[0]->diary, ElementsAre("start 8")) << "the scene's object starts with its state";
        EXPECT_EQ(std::ranges::count_if(probes, [](const auto& probe) { return probe->hasAuthority(); }), 1);
        EXPECT_THAT(game.scene().all<LobbyPlayer>(), IsEmpty());
    }

    net(party.client(0)).stop();
    party.step(4);
    EXPECT_EQ(party.client(0).scene().name(), "Lobby");
    EXPECT_EQ(party.client(1).scene().all<Probe>().size(), 3u) << "the leaver's player goes";
    EXPECT_THAT(complaints(host), IsEmpty());
    // The leaver may not come back while the match runs, and hears that as the reason.
    party.join(party.client(0));
    expectRefusal(party.client(0), CloseReason::matchRunning);

    net(host).stop();
    expectRefusal(party.client(1), CloseReason::hostStopped);
    // The client starts again with its settings untouched, so it finds the host only if the port
    // is the same as before. Two lobby players are then the host's and its own.
    ASSERT_TRUE(net(host).startHost());
    net(party.client(1)).startClient();
    EXPECT_TRUE(party.runUntil([&] { return party.client(1).scene().all<LobbyPlayer>().size() == 2; }));
}

TEST_F(Session, EveryFailureToStartHasItsReason) {
    net(host).port = 0;
    // The host counts as one of the two, so client 0 takes the last place and the next to join is
    // refused.
    net(host).maxConnections = 2;
    ASSERT_TRUE(net(host).startHost());
    TestGame& late = party.client(1);

    // The host's port was 0 when it started and now holds the real one, which a second host on
    // this machine cannot take.
    net(late).port = net(host).port;
    EXPECT_FALSE(net(late).startHost());
    EXPECT_THAT(std::exchange(complaints(late), {}), ElementsAre(HasSubstr("is in use")));

    party.join(party.client(0));
    party.run(0.2f);
    party.join(late);
    expectRefusal(late, CloseReason::serverFull);

    // Bound but never read, so the port exists and nothing answers.
    const UdpSocket deaf;
    net(late).port = deaf.port();
    net(late).startClient();
    expectRefusal(late, CloseReason::noAnswer, 5);

    net(late).address = "no such host!";
    net(late).startClient();
    expectRefusal(late, CloseReason::unknownHost);
    // None of the failed attempts took up a place on the host.
    EXPECT_EQ(net(host).connectionCount(), 2);
}

TEST_F(Session, AnotherVersionIsTurnedAway) {
    ASSERT_TRUE(party.connect());
    const auto stranger = Transport::connect({IpAddress::loopback(), net(host).port}, protocolVersion + 1);
    std::optional<TransportEvent> event;
    // Polls until the closing event comes; event keeps it after the loop, so that the reason can
    // be read.
    ASSERT_TRUE(party.runUntil([&] {
        event = stranger->poll();
        return event && event->kind == TransportEvent::Kind::closed;
    }));
    EXPECT_EQ(event->reason, CloseReason::otherVersion);
}

TEST_F(Session, ALineCutForTwelveSecondsComesBackAndFifteenSecondsOfSilenceEndIt) {
    ASSERT_TRUE(party.connect(true));
    Probe& thing = spawnThing(host);
    // Longer than the fifteen seconds of silence that end a session, so an idle line must be
    // carrying something that counts as life.
    party.run(20);
    ASSERT_EQ(net(host).connectionCount(), 3) << "an idle line stays up";
    UdpRelay& line = party.relays().front();

    line.cut = true;
    thing.number = 12;
    party.run(12);
    line.cut = false;
    EXPECT_TRUE(party.runUntil([&] { return party.client(0).scene().first<Probe>()->number == 12; }, 1.5f));
    // With the 12 seconds of the cut, this passes fifteen since the line went dead, so the client
    // would be gone had the silence not been forgotten when the line came back.
    party.run(3);
    EXPECT_TRUE(net(party.client(0)).clientConnected());
    EXPECT_EQ(net(host).connectionCount(), 3);

    line.cut = true;
    // Still connected at 14.5 seconds and out by 16, which puts the limit between the two.
    party.run(14.5f);
    EXPECT_TRUE(net(party.client(0)).active()) << "given up before fifteen seconds";
    expectRefusal(party.client(0), CloseReason::lost, 1.5f);
    party.run(0.5f);
    EXPECT_EQ(party.client(1).scene().all<LobbyPlayer>().size(), 2u);
    // One complaint for the whole test: the first cut, which healed, left none.
    EXPECT_THAT(complaints(host), ElementsAre(HasSubstr("lost")));
}

/// Silence is counted on the wall clock, so that a slow machine gives up as soon as a fast one.
TEST_F(Session, AClientAtTwoFramesASecondGivesUpASilentHostAfterFifteenSeconds) {
    constexpr float slowFrame = 0.5f;
    constexpr int patience = 60;
    ASSERT_TRUE(party.connect(true));
    TestGame& slow = party.client(0);
    party.relays().front().cut = true;
    int frames = 0;
    // The cap of 60 frames is 30 seconds at this pace, so a client that never gives up fails the
    // checks below instead of looping forever.
    while (net(slow).active() && frames < patience) {
        slow.stepSlowly(slowFrame);
        ++frames;
    }
    // What was on its way when the line was cut still arrives in the first frames.
    constexpr float lateArrivals = 3 * slowFrame;
    EXPECT_GE(frames * slowFrame, 15.0f);
    // Three late frames of half a second allow 16.5 seconds at most.
    EXPECT_LE(frames * slowFrame, 15.0f + lateArrivals);
    EXPECT_THAT(complaints(slow), ElementsAre(describe(CloseReason::lost)));
}

/// A host that has died cannot be kept alive by its old datagrams, sent again.
TEST_F(Session, ReplaysOfADeadHostsDatagramsAreDroppedAndKeepNobodyWaiting) {
    constexpr int framesBetweenReplays = 3;
    constexpr float patience = 30.0f;
    ASSERT_TRUE(party.connect(true));
    Probe& thing = spawnThing(host, 1);
    // Gives the relay genuine traffic, already accepted once, to send again later.
    for (int value = 1; value <= 60; ++value) {
        thing.number = value;
        party.step();
    }
    UdpRelay& line = party.relays().front();
    TestGame& client = party.client(0);
    line.cut = true;
    int frames = 0;
    while (net(client).active() && frames * TestGame::frameLength < patience) {
        // Replays come far more often than every fifteen seconds, so if they counted as signs of
        // life the client would stay until the patience ran out.
        if (frames++ % framesBetweenReplays == 0) line.replayToClient();
        party.step();
    }
    EXPECT_LE(frames * TestGame::frameLength, 16.0f);
    EXPECT_THAT(complaints(client), ElementsAre(describe(CloseReason::lost)));
}

TEST_F(Session, DamagedCutAndReplayedCopiesOfAPlayersDatagramsAreDroppedAndCounted) {
    ASSERT_TRUE(party.connect(true));
    Probe& thing = spawnThing(host, 1);
    party.step(3);
    std::vector<int> heard;
    Probe& copy = *party.client(0).scene().first<Probe>();
    copy.number.changed.connect(copy, [&] { heard.push_back(copy.number); });

    const LogCapture log;
    std::vector<int> said;
    // Twenty bad copies go out before each of 600 steps. The values heard must equal those said,
    // so a copy may neither add, repeat nor reorder a change.
    for (int value = 1; value <= 600; ++value) {
        party.relays().front().sendDamagedCopies(20);
        party.step();
        // emplace_back returns the new element, so the same value is noted and sent. Each gets a
        // step of its own, or two changes could merge into one.
        thing.number = said.emplace_back(value);
    }
    party.run(11);
    EXPECT_EQ(heard, said);
    EXPECT_EQ(net(host).connectionCount(), 3);
    EXPECT_TRUE(net(party.client(0)).clientConnected());
    EXPECT_TRUE(log.contains("damaged datagrams"));
    EXPECT_THAT(complaints(host), IsEmpty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Session, ABadLineLosesNothingNotEvenTheHostsLastWords) {
    ASSERT_TRUE(party.connect(true));
    Probe& thing = spawnThing(host);
    party.step(3);
    std::vector<int> heard;
    Probe& copy = *party.client(0).scene().first<Probe>();
    copy.number.changed.connect(copy, [&] { heard.push_back(copy.number); });
    // Set only after the join and the spawn, so that the test measures the loss of updates and not
    // of the connection's start.
    party.relays().front().delay = 0.05f;
    party.relays().front().loss = 0.1f;

    std::vector<int> said;
    for (int value = 1; value <= 600; ++value) {
        party.step();
        thing.number = said.emplace_back(value);
    }
    // The 600th value was set after the last step, so it has not left yet. Stopping must still
    // deliver it, along with whatever the line had lost before.
    net(host).stop();
    party.run(2);
    EXPECT_EQ(heard, said);
}

} // namespace
} // namespace tf
