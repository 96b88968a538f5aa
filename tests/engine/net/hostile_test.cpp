/*
 * Feeds malformed or forbidden messages straight into the packet handlers of a server and a
 * client, and checks that none changes the game. The helpers build packets byte by byte, two
 * tables pair each with its expected outcome, and withstand() plays one entry against a fresh
 * party of a host and two clients. State is compared before the next step, and only afterwards
 * does the party run on to show who is still connected.
 */
#include "engine/net/client.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/net/server.h"
#include "support/log_capture.h"
#include "support/net_playground.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The connection of party.client(0), the one whose fate withstand() checks.
constexpr ConnectionId sender = 1;
constexpr std::uint8_t unknownObject = 99;
// The three lobby players come first.
constexpr std::uint8_t own = 4;
// Belongs to the second client, as withstand() spawns it for sender + 1.
constexpr std::uint8_t others = 5;
// The next id not in use, so a refused spawn cannot be blamed on a clash of ids.
constexpr std::uint8_t fresh = 6;

Bytes operator+(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The length goes into a single byte, which holds sizes up to 127; longer ones need a second byte,
// as the table entries that write 0x81 by hand show.
Bytes text(std::string_view value) {
    return Bytes{static_cast<std::uint8_t>(value.size())} + Bytes(value.begin(), value.end());
}

// Writes the call without arguments; the tables append them as raw bytes, so they can be missing,
// too many or out of range.
Bytes method(std::uint8_t object, std::string_view name) {
    const ByteWriter body = callBody(object, wireIdOf("Probe", name), {});
    return {body.view().begin(), body.view().end()};
}

Bytes packet(MessageKind kind, const Bytes& body) {
    ByteWriter out;
    writeMessage(out, {kind, body});
    return {out.view().begin(), out.view().end()};
}

// An empty logs demands no particular message, but an error in the log fails the test for any
// entry.
struct Attack {
    std::string what;
    Bytes packet;
    bool costsTheConnection;
    std::string logs;
};

// Read as a little-endian float, these bytes are 0x7fc00000, a quiet NaN.
const Bytes notANumber{0, 0, 0xc0, 0x7f};
// Valid arguments for CmdSet, so an entry that uses them is refused for its target or for what
// follows them.
const Bytes goodSet = Bytes{2} + text("x");
const Bytes pose(20, 0);
/// All of CmdEverything's arguments after the first two.
const Bytes otherArguments(45, 0);

using enum MessageKind;

// The entries that keep the connection are well formed but aim at an object or method that the
// sender may not use. In the long text, 0x81 0x04 means 1 + 4 * 128 = 513, and 513 bytes do
// follow, so size is the only fault.
const std::vector<Attack> onTheServer{
    {"a length past the end", {0xff, 0x01, own}, true},
    {"an endless number", Bytes(6, 0xff), true},
    {"a server's kind of message", packet(destroy, {own}), true},
    {"an unknown method", packet(command, method(own, "CmdNothing")), true},
    {"missing arguments", packet(command, method(own, "CmdSet") + Bytes{2}), true},
    {"extra arguments", packet(command, method(own, "CmdSet") + goodSet + Bytes{0}), true},
    {"a long text", packet(command, method(own, "CmdSet") + Bytes{2, 0x81, 0x04} + Bytes(513, 'x')), true},
    {"not a number", packet(command, method(own, "CmdEverything") + notANumber + Bytes{0} + otherArguments),
     true},
    {"a bool of 2", packet(command, method(own, "CmdEverything") + Bytes{0, 0, 0, 0, 2} + otherArguments),
     true},
    {"an unknown object", packet(command, method(unknownObject, "CmdSet") + goodSet), false},
    {"another's object", packet(command, method(others, "CmdSet") + goodSet), false},
    {"a host-only command", packet(command, method(own, "CmdHostOnly")), false},
    {"a call", packet(call, method(own, "RpcTell")), false, "RPC RpcTell called on server."},
    {"a call as a command", packet(command, method(own, "RpcTell")), false},
};

// The good field before a bad one has both bits of mask 3 set: the first value is complete, but
// the second claims 50 bytes and brings one. The first must not be applied either. The long list
// likewise announces 1 + 8 * 128 = 1025 entries.
const std::vector<Attack> onAClient{
    {"a second welcome", packet(welcome, text("Main")), true},
    {"an unknown scene", packet(scene, text("Elsewhere")), true},
    {"an unknown template", packet(spawn, Bytes{fresh, 0} + text("Nothing") + pose), true},
    {"a local template", packet(spawn, Bytes{fresh, 0} + text("Decoration") + pose), true},
    {"an unknown scene object", packet(spawn, Bytes{fresh, 1} + text("Manager") + pose), true},
    {"an id in use", packet(spawn, Bytes{own, 0} + text("Thing") + pose), true},
    {"a spawn nowhere", packet(spawn, Bytes{fresh, 0} + text("Thing") + notANumber + Bytes(16, 0)), true},
    {"an unknown behaviour", packet(fields, {own, 9, 1, 2}), true},
    {"an unknown field", packet(fields, {own, 0, 0x11, 2}), true},
    {"a good field before a bad one", packet(fields, {own, 0, 3, 2, 50, 'x'}), true},
    {"a long list", packet(fields, Bytes{own, 0, 8, 0x81, 0x08} + Bytes(1025, 0)), true},
    {"a destruction with a tail", packet(destroy, {own, 0}), true},
    {"an unknown object", packet(fields, {unknownObject, 0, 1, 2}), false},
    {"a command", packet(command, method(own, "CmdSet") + goodSet), false,
     "Command CmdSet called on client."},
};

/// All that a message could have changed.
std::string stateOf(TestGame& game) {
    // A pending load shows a scene change before it happens, and the count of identities shows a
    // spawn or a destruction.
    std::string state =
        fmt::format("{} {}", game.scene().loadPending(), game.scene().all<NetworkIdentity>().size());
    for (const auto& probe : game.scene().all<Probe>()) {
        state += fmt::format(" | {} {} {} {}", *probe->number, *probe->label, probe->list.size(),
                             probe->diary.size());
    }
    return state;
}

void withstand(const Attack& attack, bool victimIsServer) {
    SCOPED_TRACE(attack.what);
    Party party(2, TestGame::Content::none, installPlayground);
    ASSERT_TRUE(party.connect());
    // Ties the constant to the id really given out; if the lobby took another number of ids, the
    // table would aim at the wrong objects.
    ASSERT_EQ(spawnThing(party.host(), sender).object().get<NetworkIdentity>()->netId(), own);
    spawnThing(party.host(), sender + 1);
    party.step();

    TestGame& victim = victimIsServer ? party.host() : party.client(0);
    const std::string before = stateOf(victim);
    // Opened after the setup, so it holds only what the attack and the frames after it log.
    const LogCapture log;
    Network& network = victim.game().network();
    victimIsServer ? network.server().handlePacket(sender, attack.packet)
                   : network.client().handlePacket(attack.packet);
    // Must come before the party runs on, since a closed connection would itself change the scene.
    EXPECT_EQ(stateOf(victim), before);

    // Gives a closed connection time to reach the client. In both directions client 0 is the one
    // cut off, while client 1 must stay.
    party.run(0.2f);
    EXPECT_EQ(party.client(0).game().network().active(), !attack.costsTheConnection);
    EXPECT_TRUE(party.client(1).game().network().clientConnected());
    EXPECT_TRUE(attack.logs.empty() || log.contains(attack.logs));
    EXPECT_TRUE(log.errors.empty());
}

TEST(HostileMessages, ChangeNothingOnTheServer) {
    for (const Attack& attack : onTheServer) withstand(attack, true);
}

TEST(HostileMessages, ChangeNothingOnAClient) {
    for (const Attack& attack : onAClient) withstand(attack, false);
}

} // namespace
} // namespace tf
