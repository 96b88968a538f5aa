// Feeds arbitrary bytes to everything that decodes what comes over the network. The first byte chooses
// who receives the rest.

#include "abort_on_error.h"
#include "engine/net/client.h"
#include "engine/net/discovery_format.h"
#include "engine/net/network.h"
#include "engine/net/server.h"
#include "support/net_playground.h"

#include <cstdlib>

namespace tf {
namespace {

enum class Receiver { server, client, discovery, count };

constexpr ConnectionId attacker = 1;
constexpr int framesAfterwards = 4;

void attackSession(Receiver receiver, ByteView packet) {
    // Making games is slow, so they are kept. Every input still gets a session of its own.
    static Party party(1, TestGame::Content::none, installPlayground);
    if (!party.connect()) std::abort();
    spawnThing(party.host(), attacker);
    spawnThing(party.host());
    party.step();

    if (receiver == Receiver::server) {
        party.host().game().network().server().handlePacket(attacker, packet);
    } else {
        party.client(0).game().network().client().handlePacket(packet);
    }
    party.step(framesAfterwards);
    if (!party.host().game().network().serverRunning()) std::abort();

    for (TestGame& game : party.games()) game.game().network().stop();
    party.step(framesAfterwards);
}

void fuzz(ByteView input) {
    const log::Redirect redirect(abortOnError);
    const auto receiver = static_cast<Receiver>(input.front() % static_cast<int>(Receiver::count));
    if (receiver != Receiver::discovery) return attackSession(receiver, input.subspan(1));
    decodeDiscovery(DiscoveryKind::request, input.subspan(1));
    decodeDiscovery(DiscoveryKind::answer, input.subspan(1));
}

} // namespace
} // namespace tf

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) tf::fuzz({data, size});
    return 0;
}
