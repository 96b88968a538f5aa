// Sends the game's own commands, calls and fields, with arbitrary contents, to the peers of a running match
// and of a party in the menu. Three bytes choose the receiver, the object and the message; the rest is its
// body.

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/net/remote_call.h"
#include "support/test_match.h"

namespace tf {
namespace {

enum class Receiver { hostCommand, clientCall, clientFields, count };

constexpr ConnectionId attacker = 1;
constexpr std::size_t headerBytes = 3;
constexpr std::uint8_t inMenuBit = 0x80;
/// A match wears out as its fighters die and its weapons are taken.
constexpr int inputsPerParty = 500;

std::unique_ptr<Party> gather(bool inMenu) {
    if (!inMenu)
        return std::make_unique<TestMatch>(MatchPlan{.clients = 1, .arena = flatArena({0}), .bots = 1});
    auto party = std::make_unique<Party>(1);
    party->connect();
    return party;
}

/// Only what the network layer would let through to the game.
void deliver(Receiver receiver, NetworkIdentity& target, std::uint8_t choice, MessageReader& body) {
    if (receiver == Receiver::clientFields) return target.readFields(body);
    const bool toHost = receiver == Receiver::hostCommand;
    std::vector<const RemoteCall*> calls = target.calls();
    std::erase_if(calls, [&](const RemoteCall* call) {
        return call->sender() != (toHost ? Sender::owner : Sender::server);
    });
    if (!calls.empty() && (!toHost || target.owner() == attacker))
        calls[choice % calls.size()]->receive(body);
}

class Victims final {
public:
    explicit Victims(bool inMenu) : inMenu_(inMenu) {}

    void attack(ByteView input) {
        if (inputs_++ % inputsPerParty == 0 || !party_->client(0).game().network().clientConnected())
            party_ = gather(inMenu_);
        const auto receiver = static_cast<Receiver>(input[0] % static_cast<int>(Receiver::count));
        TestGame& peer = receiver == Receiver::hostCommand ? party_->host() : party_->client(0);
        const NetworkObjects& objects = peer.game().network().objects();
        MessageReader body(input.subspan(headerBytes), objects);
        try {
            deliver(receiver, *objects.all()[input[1] % objects.size()], input[2], body);
        } catch (const MalformedMessage&) {
            return;
        }
        party_->step();
    }

private:
    bool inMenu_;
    std::unique_ptr<Party> party_;
    int inputs_ = 0;
};

} // namespace
} // namespace tf

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tf;
    // A lying peer can make a handler miss an object, which ends that handler with an error and no more.
    static const log::Redirect silence([](log::Level, std::string_view) {});
    static Victims match(false);
    static Victims menu(true);
    if (size >= headerBytes) (data[0] & inMenuBit ? menu : match).attack({data, size});
    return 0;
}
