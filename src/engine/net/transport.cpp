#include "engine/net/transport.h"

#include "engine/net/datagram_integrity.h"
#include "engine/net/held_acknowledgements.h"
#include "engine/net/throttled_report.h"

#include <enet/enet.h>

#include <algorithm>
#include <map>
#include <utility>

namespace tf {
namespace {

constexpr double millisecondsPerSecond = 1000.0;
/// Long enough to ride out a router's restart or a minute of a bad wireless link, short enough that a
/// party does not wait long for a host that has died.
constexpr enet_uint32 silenceLimitMs = 15000;
/// ENet's own time-out counts from the oldest message that has not been answered, which after a cut may be
/// a ping whose answer never comes although all else flows; so it is only a backstop for the silence rule.
constexpr enet_uint32 backstopMs = 4 * silenceLimitMs;
/// ENet doubles the wait before each resend, so after a cut of a few seconds it would not try again for as
/// long again, and the other end would give up first.
constexpr enet_uint32 maxResendIntervalMs = 1000;
constexpr std::size_t maxWaitingBytes = 16 * maxPacketBytes;
constexpr std::size_t channelCount = 1;
/// Room beyond a server's limit, so that a caller can be told that it is full.
constexpr std::size_t spareSlots = 8;

} // namespace

struct Transport::State {
    struct Link {
        ENetPeer* peer;
        enet_uint32 heardAt;
        enet_uint32 bytesHeard = 0;
    };

    /// What the library's hook for received datagrams gets, so that it finds the state.
    struct Servicing {
        ENetEvent event{};
        State* state;
    };

    State(ENetHost* opened, bool listening)
        : host(opened), heldAcknowledgements(peers()), seal(*opened, listening) {
        host->maximumPacketSize = maxPacketBytes;
        host->maximumWaitingData = maxWaitingBytes;
        host->intercept = screen;
    }

    ~State() {
        hostOnOurClock();
        for (ENetPeer& peer : peers()) enet_peer_disconnect_now(&peer, farewellOf(peer));
        enet_host_destroy(host);
    }

    std::span<ENetPeer> peers() const { return {host->peers, host->peerCount}; }
    enet_uint32 now() const { return static_cast<enet_uint32>(seconds * millisecondsPerSecond); }

    /// ENet has one clock for the whole process, so it is set before every call that reads it. Every such
    /// call may resend, so the resend intervals are held short first.
    ENetHost* hostOnOurClock() {
        enet_time_set(now());
        seal.takeOver();
        for (ENetPeer& peer : peers()) capResendIntervals(peer);
        return host;
    }

    /// The library looks for messages to resend only once the oldest is due, so that moment moves too.
    static void capResendIntervals(ENetPeer& peer) {
        ENetList& sent = peer.sentReliableCommands;
        for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent);
             at = enet_list_next(at)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
            command.roundTripTimeout = std::min(command.roundTripTimeout, maxResendIntervalMs);
        }
        if (enet_list_empty(&sent)) return;
        const auto& oldest = *reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&sent));
        peer.nextTimeout = std::min(peer.nextTimeout, oldest.sentTime + oldest.roundTripTimeout);
    }

    static enet_uint32 farewellOf(const ENetPeer& peer) {
        if (peer.state == ENET_PEER_STATE_DISCONNECT_LATER) return peer.eventData;
        return static_cast<enet_uint32>(CloseReason::left);
    }

    ConnectionId idOf(const ENetPeer* peer) const {
        const auto found =
            std::ranges::find(links, peer, [](const auto& entry) { return entry.second.peer; });
        return found == links.end() ? noConnection : found->first;
    }

    /// Takes a datagram out of the library's way when it is damaged or replayed. A good one is marked as an
    /// event before the library reads it, so that the library returns straight after reading it, before it
    /// can send the answer on its own.
    static int screen(ENetHost*, ENetEvent* event) {
        State& state = *reinterpret_cast<Servicing*>(event)->state;
        switch (state.seal.judge()) {
        case DatagramSeal::Verdict::intact: *event = readMark; return 0;
        case DatagramSeal::Verdict::damaged: state.damaged.add(); return 1;
        case DatagramSeal::Verdict::replayed: state.replayed.add(); return 1;
        }
        return 1;
    }

    /// One call to the library, which receives at most one datagram. Its answers wait for `flush`; but the
    /// first call of a round of polling lets out what an earlier round held, in case no flush followed.
    int service(ENetEvent& event) {
        ENetHost* const serviced = hostOnOurClock();
        const bool holding = std::exchange(polling, true);
        if (holding) heldAcknowledgements.hold();
        const int result = enet_host_service(serviced, &event, 0);
        if (holding) heldAcknowledgements.release();
        return result;
    }

    TransportEvent opened(const ENetEvent& event) {
        // The throttle would answer a slow frame by shrinking the send window.
        event.peer->packetThrottleDeceleration = 0;
        enet_peer_timeout(event.peer, ENET_PEER_TIMEOUT_LIMIT, backstopMs, backstopMs);
        links[++lastId] = {event.peer, now()};
        return {.kind = TransportEvent::Kind::opened, .connection = lastId, .version = event.data};
    }

    TransportEvent closed(ConnectionId id, CloseReason reason) {
        links.erase(id);
        return {.kind = TransportEvent::Kind::closed, .connection = id, .reason = reason};
    }

    std::optional<TransportEvent> translate(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) return opened(event);
        if (event.peer == nullptr) return std::nullopt; // The mark of a datagram read.
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        const ConnectionId id = idOf(event.peer);
        if (id == noConnection) return std::nullopt;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return closed(id, CloseReason{event.data});
        return TransportEvent{.kind = TransportEvent::Kind::packet,
                              .connection = id,
                              .packet = {packet->data, packet->data + packet->dataLength}};
    }

    /// ENet's own time-out waits for a doubling resend timer, and so may take twice as long as it is set to.
    /// Any good datagram counts as a sign of life: after a cut, ENet may never see the answer to a ping that
    /// it sent during the cut, while everything else flows again.
    std::optional<TransportEvent> dropSilentLink() {
        for (auto& [id, link] : links) {
            if (link.peer->incomingDataTotal != link.bytesHeard) {
                link.bytesHeard = link.peer->incomingDataTotal;
                link.heardAt = now();
            }
            if (now() <= link.heardAt + silenceLimitMs) continue;
            hostOnOurClock();
            enet_peer_disconnect_now(link.peer, static_cast<enet_uint32>(CloseReason::lost));
            return closed(id, CloseReason::lost);
        }
        return std::nullopt;
    }

    /// Stands for a datagram that was read and gave no event of its own; a real event always names a peer.
    static constexpr ENetEvent readMark{.type = ENET_EVENT_TYPE_RECEIVE};

    ENetHost* host;
    HeldAcknowledgements heldAcknowledgements;
    std::map<ConnectionId, Link> links;
    bool polling = false; ///< Whether a round of polling has begun and not yet run dry.
    ConnectionId lastId = hostConnection;
    double seconds = 1.0; ///< ENet takes a time of 0 for "never".
    DatagramSeal seal;
    ThrottledReport damaged{"damaged datagrams"};
    ThrottledReport replayed{"replayed datagrams"};
};

std::unique_ptr<Transport> Transport::listen(std::uint16_t port, int maxConnections) {
    const ENetAddress address{ENET_HOST_ANY, port};
    const std::size_t slots = static_cast<std::size_t>(std::max(maxConnections, 0)) + spareSlots;
    ENetHost* host = enet_host_create(&address, slots, channelCount, 0, 0);
    return std::unique_ptr<Transport>(host ? new Transport(std::make_unique<State>(host, true)) : nullptr);
}

std::unique_ptr<Transport> Transport::connect(const Endpoint& server, std::uint32_t version) {
    ENetHost* host = enet_host_create(nullptr, 1, channelCount, 0, 0);
    if (!host) return nullptr;
    const ENetAddress address{server.address.bits, server.port};
    enet_host_connect(host, &address, channelCount, version);
    return std::unique_ptr<Transport>(new Transport(std::make_unique<State>(host, false)));
}

Transport::Transport(std::unique_ptr<State> state) : state_(std::move(state)) {}

Transport::~Transport() = default;

std::uint16_t Transport::port() const {
    return state_->host->address.port;
}

void Transport::advance(float dt) {
    state_->seconds += dt;
}

std::optional<TransportEvent> Transport::poll() {
    State::Servicing servicing{.state = state_.get()};
    while (state_->service(servicing.event) > 0) {
        if (auto translated = state_->translate(servicing.event)) return translated;
    }
    state_->polling = false;
    state_->damaged.report(state_->seconds);
    state_->replayed.report(state_->seconds);
    return state_->dropSilentLink();
}

std::uint64_t Transport::damagedDatagrams() const {
    return state_->damaged.count();
}

std::uint64_t Transport::replayedDatagrams() const {
    return state_->replayed.count();
}

void Transport::send(ConnectionId to, ByteView bytes) {
    const auto link = state_->links.find(to);
    if (link == state_->links.end()) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(link->second.peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void Transport::flush() {
    enet_host_flush(state_->hostOnOurClock());
}

void Transport::sendDatagram(const Endpoint& to, ByteView bytes) {
    const ENetAddress address{to.address.bits, to.port};
    const ENetBuffer buffer{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    enet_socket_send(state_->host->socket, &address, &buffer, 1);
}

void Transport::close(ConnectionId connection, CloseReason reason) {
    const auto link = state_->links.extract(connection);
    if (link) enet_peer_disconnect_later(link.mapped().peer, static_cast<enet_uint32>(reason));
}

void Transport::closeAll(CloseReason reason) {
    state_->links.clear();
    state_->hostOnOurClock();
    for (ENetPeer& peer : state_->peers())
        enet_peer_disconnect_later(&peer, static_cast<enet_uint32>(reason));
    flush();
}

bool Transport::idle() const {
    return std::ranges::all_of(
        state_->peers(), [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
}

} // namespace tf
