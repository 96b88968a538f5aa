/*
 * Checks how objects spawned on a host appear on two clients: their fields, calls, authority and
 * movement. Tests change the host's object or a client's copy, step the party so that messages
 * travel, and compare the diaries in which each Probe notes its events in order. Nothing crosses
 * between the games without a step, so changes made before one step arrive together.
 */
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "support/net_playground.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Connection numbers start at 1 but copy() counts clients from 0, so firstClient owns what copy(0)
// shows.
constexpr ConnectionId firstClient = 1;
constexpr ConnectionId secondClient = 2;
// Steps enough for a command to reach the host and for its effects to come back to both clients.
constexpr int roundTrip = 3;

class Replication : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a party that never connected.
    void SetUp() override { ASSERT_TRUE(party.connect()); }

    // The index follows the order of all<Probe>(); at() throws if the copy has not arrived. The
    // reference is good only while that object lives.
    Probe& copy(int client, std::size_t index = 0) {
        return *party.client(client).scene().all<Probe>().at(index);
    }

    Party party{2, TestGame::Content::none, installPlayground};
};

// Values set after the spawn but before the step travel with it, so no copy ever starts with the
// default 0. The link resolves although its target was spawned later.
TEST_F(Replication, SpawnBringsFieldsThenAuthorityThenTheFirstFrame) {
    Probe& thing = spawnThing(party.host(), firstClient);
    thing.object().setPosition({3, 4, 5});
    thing.number = -7;
    thing.list = {5, 6};
    thing.link = spawnThing(party.host()).object(); // Spawned after the object that refers to it.
    party.step();

    EXPECT_THAT(copy(0).diary, ElementsAre("gained -7", "start -7"));
    EXPECT_THAT(copy(1).diary, ElementsAre("start -7"));
    EXPECT_THAT(*copy(1).list, ElementsAre(5, 6));
    EXPECT_EQ(copy(1).link->get(), &copy(1, 1).object());
    EXPECT_EQ(copy(1).object().position(), Vec3(3, 4, 5));
    EXPECT_FALSE(thing.hasAuthority());

    thing.object().destroy();
    party.step(roundTrip);
    EXPECT_EQ(party.client(0).scene().all<Probe>().size(), 1u);
}

TEST_F(Replication, CommandsCountFromTheOwnerAndFieldsPrecedeCalls) {
    Probe& thing = spawnThing(party.host(), firstClient);
    party.step();
    int changes = 0;
    copy(1).number.changed.connect(copy(1), [&] { ++changes; });

    // The first three must come to nothing: a command from a client that is not the owner, a
    // host-only command, and an RPC called on a client. Only the fourth runs.
    copy(1).CmdSet(1, "not mine");
    copy(0).CmdHostOnly();
    copy(0).RpcTell();
    copy(0).CmdSet(2, "żółw");
    party.step(roundTrip);
    EXPECT_THAT(thing.diary, ElementsAre("start 0", "told 2"));
    // The diary notes the number at the moment of the call, so "told 2" proves that the field
    // arrived before the call did.
    EXPECT_THAT(copy(1).diary, ElementsAre("start 0", "told 2"));
    EXPECT_EQ(*copy(1).label, "żółw");
    EXPECT_EQ(changes, 1);

    thing.diary.clear();
    thing.CmdSet(3, "");
    thing.CmdHostOnly();
    EXPECT_THAT(thing.diary, ElementsAre("told 3", "hostOnly 3")) << "at once on the host";
    party.step(roundTrip);
    EXPECT_EQ(thing.diary.size(), 2u) << "and only once";
}

TEST_F(Replication, EveryTypeTravelsAndAnHonestSenderIsNeverMalformed) {
    Probe& thing = spawnThing(party.host(), firstClient);
    party.step();
    const Color color{0.25f, 0.5f, 0.75f, 1};
    copy(0).CmdEverything(1.5f, true, {1, 2}, {NAN, INFINITY, -3}, rotationZ(40), color, copy(0).object());
    // The text has 1 + (maxTextBytes - 2) + 2 bytes, one too many, and the limit falls inside the
    // two-byte last letter. That letter goes whole, which leaves maxTextBytes - 1.
    copy(0).CmdSet(std::numeric_limits<int>::min(), "x" + std::string(maxTextBytes - 2, 'y') + "ż");
    party.step(roundTrip);

    const auto& [real, flag, flat, point, turn, tint, other] = thing.received;
    EXPECT_EQ(std::tie(real, flag, flat, tint), std::tuple(1.5f, true, Vec2(1, 2), color));
    // NaN arrives as 0 and infinity as the largest allowed magnitude, so an honest sender's odd
    // numbers do not look like an attack.
    EXPECT_EQ(point, Vec3(0, maxRealMagnitude, -3));
    EXPECT_NEAR(eulerZ(turn), 40, 0.01);
    EXPECT_EQ(other.get(), &thing.object());
    EXPECT_EQ(*thing.number, std::numeric_limits<int>::min());
    EXPECT_EQ(thing.label->size(), maxTextBytes - 1) << "clipped between characters";
}

TEST_F(Replication, AuthorityIsHandedOverAndTakenAway) {
    Probe& thing = spawnThing(party.host(), firstClient);
    party.step();
    party.host().game().network().assignAuthority(thing.object(), secondClient);
    // The host has already moved the authority, but this client has not heard of it. The command
    // still leaves and is dropped on arrival, so no diary shows "told 1".
    copy(0).CmdSet(1, "too late");
    party.step(roundTrip);
    copy(1).CmdSet(2, "");
    party.step(roundTrip);
    party.host().game().network().removeAuthority(thing.object());
    party.step();

    EXPECT_THAT(copy(0).diary, ElementsAre("gained 0", "start 0", "lost 0", "told 2"));
    EXPECT_THAT(copy(1).diary, ElementsAre("start 0", "gained 0", "told 2", "lost 2"));
}

TEST_F(Replication, AClientMayWriteAFieldOrDestroyItsCopy) {
    Probe& thing = spawnThing(party.host());
    party.step();
    copy(0).number = 9;
    copy(1).object().destroy();
    party.step(roundTrip);
    // The write stays in the client's own copy, until the host's next change of the field replaces
    // the 9 with 4.
    EXPECT_EQ(*thing.number, 0);

    thing.CmdSet(4, "");
    party.step(roundTrip);
    EXPECT_EQ(*copy(0).number, 4);
    // This client destroyed its copy, so the update names an object that it no longer has; that
    // must not end the connection.
    EXPECT_TRUE(party.client(1).game().network().clientConnected());
}

TEST_F(Replication, AnOfflineObjectIsHarmless) {
    // Instantiated but never given to the network, so commands and calls leave no trace, while
    // fields work as plain values.
    Probe& offline =
        *party.host().scene().instantiate(party.host().game().templates().find("Thing")).get<Probe>();
    offline.CmdSet(1, "");
    offline.RpcTell();
    offline.number = 5;
    party.step(roundTrip);
    EXPECT_THAT(offline.diary, ElementsAre("start 5"));
    EXPECT_THAT(party.client(0).scene().all<Probe>(), IsEmpty());
}

TEST_F(Replication, ClashingWireIdsAreRefused) {
    GameObject& twins = party.host().scene().instantiate(party.host().game().templates().find("Thing"));
    // The template already carries a Probe; a second one has the same wire ids, and a message
    // could not tell the two apart.
    twins.add<Probe>();
    EXPECT_THROW(party.host().game().network().spawn(twins), std::logic_error);
}

TEST_F(Replication, ATransformFollowsItsOwnerSmoothly) {
    Probe& thing = spawnThing(party.host(), firstClient);
    party.step();
    copy(0).object().child(0).setAngle(90);
    float largestStep = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        const float before = copy(1).object().position().x;
        // Moves one unit a frame for 60 frames, then rests for 30 so that the followers can
        // settle. A follower may catch up a little, but by less than 1.5 units in a frame.
        copy(0).object().setPosition({std::min(frame, 60), 0, 0});
        party.step();
        largestStep = std::max(largestStep, std::abs(copy(1).object().position().x - before));
    }
    EXPECT_LT(largestStep, 1.5f);
    // Both the host's object and the other client's copy must end where the owner put its own,
    // child angle included.
    for (const Probe* follower : {&thing, &copy(1)}) {
        EXPECT_NEAR(follower->object().position().x, 60, 0.01);
        EXPECT_NEAR(follower->object().child(0).angle(), 90, 0.01);
    }
}

} // namespace
} // namespace tf
