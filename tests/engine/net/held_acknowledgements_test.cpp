#include "engine/net/held_acknowledgements.h"
#include "engine/net/transport.h"
#include "support/udp_relay.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace tf {
namespace {

constexpr float frame = 1.0f / 60;
constexpr std::uint32_t version = 1;
/// Each in a datagram of its own, so that the client reads them one by one in one round of polling.
constexpr int packetsInARound = 3;
constexpr std::size_t packetBytes = 400;

/// A server and a client on this machine, with a relay between them that counts what each sends.
class Line {
public:
    Line() {
        for (int i = 0; i < 60 && (!opened(*server) || !opened(*client)); ++i) step();
    }

    bool connected() const { return serverSide_ && clientSide_; }

    /// Polls, flushes and forwards, as a frame of each game does.
    void step(bool clientFlushes = true) {
        for (Transport* end : {server.get(), client.get()}) end->advance(frame);
        pollAll(*server, serverSide_);
        server->flush();
        relay.step(frame);
        pollAll(*client, clientSide_);
        if (clientFlushes) client->flush();
        relay.step(frame);
    }

    /// Sends datagram after datagram toward the client.
    void sendDown(int count) {
        for (int i = 0; i < count; ++i) {
            server->send(*serverSide_, Bytes(packetBytes, static_cast<std::uint8_t>(i)));
            server->flush();
        }
        relay.step(0);
    }

    /// Reads the client's round of datagrams; returns the packets read.
    int receiveAtClient() {
        const int before = clientPackets;
        pollAll(*client, clientSide_);
        return clientPackets - before;
    }

    std::unique_ptr<Transport> server = Transport::listen(0, 4);
    UdpRelay relay{server->port()};
    std::unique_ptr<Transport> client = Transport::connect({IpAddress::loopback(), relay.port()}, version);
    std::optional<ConnectionId> serverSide_, clientSide_;
    int clientPackets = 0;

private:
    bool opened(const Transport& end) const { return &end == server.get() ? !!serverSide_ : !!clientSide_; }

    void pollAll(Transport& end, std::optional<ConnectionId>& side) {
        while (auto event = end.poll()) {
            if (event->kind == TransportEvent::Kind::opened) side = event->connection;
            if (event->kind == TransportEvent::Kind::packet && &end == client.get()) ++clientPackets;
        }
    }
};

// What a round of polling owes the sender leaves in the one datagram that the frame sends, with the frame's
// own packet or alone, rather than in an answer of its own to each datagram read.
TEST(HeldAcknowledgements, ARoundsAnswersLeaveTogetherWithTheFramesOwnDatagram) {
    for (const bool reply : {true, false}) {
        SCOPED_TRACE(reply ? "with a reply" : "with nothing to say");
        Line line;
        ASSERT_TRUE(line.connected());
        line.sendDown(packetsInARound);
        const std::size_t up = line.relay.datagramsUp();
        ASSERT_EQ(line.receiveAtClient(), packetsInARound);
        if (reply) line.client->send(*line.clientSide_, Bytes{1, 2, 3});
        line.client->flush();
        line.relay.step(0);
        EXPECT_EQ(line.relay.datagramsUp() - up, 1u);
    }
}

// A frame that reads and does not flush still answers: the next round of polling lets the answers out before
// it reads anything more, and the sender, answered, sends nothing twice.
TEST(HeldAcknowledgements, AnswersHeldOverAFrameWithoutAFlushGoOutWithTheNext) {
    Line line;
    ASSERT_TRUE(line.connected());
    line.sendDown(packetsInARound);
    ASSERT_EQ(line.receiveAtClient(), packetsInARound);
    line.relay.step(0);
    const std::size_t up = line.relay.datagramsUp();
    line.step(false);
    EXPECT_EQ(line.relay.datagramsUp() - up, 1u);

    const std::size_t down = line.relay.bytesDown();
    for (int i = 0; i < 180; ++i) line.step();
    EXPECT_LT(line.relay.bytesDown() - down, packetBytes) << "a packet went down again";
    EXPECT_EQ(line.clientPackets, packetsInARound);
}

/// Two hosts of the library itself, for what only the library's peers show.
class PeerPair {
public:
    PeerPair() {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        server_ = enet_host_create(&address, 2, 1, 0, 0);
        connect();
    }
    ~PeerPair() {
        for (ENetHost* host : {client_, server_})
            if (host) enet_host_destroy(host);
    }
    PeerPair(const PeerPair&) = delete;
    PeerPair& operator=(const PeerPair&) = delete;

    /// From a fresh client, which the server takes into its first free slot.
    void connect() {
        // A host seeds its connection numbers with its address, so the old one goes only once the new one has
        // an address of its own.
        ENetHost* const old = std::exchange(client_, enet_host_create(nullptr, 1, 1, 0, 0));
        if (old) enet_host_destroy(old);
        enet_host_connect(client_, &server_->address, 1, 0);
        ENetEvent event;
        for (int i = 0; i < 100 && peer().state != ENET_PEER_STATE_CONNECTED; ++i)
            for (ENetHost* host : {client_, server_}) enet_host_service(host, &event, 1);
    }

    std::span<ENetPeer> peers() const { return {server_->peers, server_->peerCount}; }
    ENetPeer& peer() const { return server_->peers[0]; }

private:
    ENetHost* server_ = nullptr;
    ENetHost* client_ = nullptr;
};

/// The acknowledgements waiting for a peer, by the sequence numbers that they answer.
std::vector<int> waiting(ENetPeer& peer) {
    std::vector<int> numbers;
    for (ENetListIterator at = enet_list_begin(&peer.acknowledgements);
         at != enet_list_end(&peer.acknowledgements); at = enet_list_next(at))
        numbers.push_back(reinterpret_cast<ENetAcknowledgement*>(at)->command.header.reliableSequenceNumber);
    return numbers;
}

void owe(ENetPeer& peer, int sequenceNumber) {
    ENetProtocol command{};
    command.header.command = static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) |
                             static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    command.header.reliableSequenceNumber = static_cast<enet_uint16>(sequenceNumber);
    ASSERT_TRUE(enet_peer_queue_acknowledgement(&peer, &command, 0));
}

// Held answers go back to their own connection, ahead of those that came meanwhile; a peer that was reset, or
// that took a new call, while they were held never gets them.
TEST(HeldAcknowledgements, GoBackOnlyToTheConnectionThatTheyWereHeldFor) {
    PeerPair pair;
    ASSERT_EQ(pair.peer().state, ENET_PEER_STATE_CONNECTED);
    HeldAcknowledgements held(pair.peers());
    // Those that the connection's own handshake left waiting come first.
    std::vector<int> expected = waiting(pair.peer());

    owe(pair.peer(), 7);
    owe(pair.peer(), 8);
    held.hold();
    EXPECT_TRUE(waiting(pair.peer()).empty());
    owe(pair.peer(), 9);
    held.release();
    expected.insert(expected.end(), {7, 8, 9});
    EXPECT_EQ(waiting(pair.peer()), expected);

    held.hold();
    enet_peer_reset(&pair.peer());
    held.release();
    EXPECT_TRUE(waiting(pair.peer()).empty()) << "a reset peer";

    pair.connect();
    ASSERT_EQ(pair.peer().state, ENET_PEER_STATE_CONNECTED);
    const std::vector<int> ofTheNewCall = waiting(pair.peer());
    owe(pair.peer(), 7);
    held.hold();
    enet_peer_reset(&pair.peer());
    pair.connect();
    held.release();
    EXPECT_EQ(waiting(pair.peer()), ofTheNewCall) << "a peer that took a new call";
}

} // namespace
} // namespace tf
