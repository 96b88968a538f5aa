#pragma once

#include "engine/net/connection.h"
#include "engine/net/endpoint.h"
#include "engine/net/network_objects.h"
#include "engine/net/throttled_report.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

#include <memory>

namespace tf {

class Client;
class Game;
class GameObject;
class HostLookup;
class NetworkErrorHandler;
class Publisher;
class Server;
class Transport;

constexpr std::uint16_t defaultPort = 2345;

/// A game's place in a session: offline, host (a server with a player of its own) or client.
/// Clients follow whichever scene the server loads.
class Network final {
public:
    explicit Network(Game& game);
    ~Network();

    std::string address = "localhost"; ///< Where `startClient` calls.
    std::uint16_t port = defaultPort;  ///< Hosting on 0 picks a free port and writes it here.
    int maxConnections = 8;            ///< The host's own counts.
    bool matchRunning = false;         ///< While set, callers are turned away.
    Ref<NetworkErrorHandler> errorHandler;

    /// On the server, for the host's own player too.
    Signal<ConnectionId> playerJoined;
    /// On the server, when it has loaded a scene and told the clients to follow.
    Signal<> sceneShared;
    /// The session is over, for whatever reason.
    Signal<> stopped;
    /// Failures, in words for the player.
    Signal<std::string> clientError;
    /// What befell a player's connection, as the end of a sentence whose subject is that player.
    Signal<std::string, ConnectionId> serverError;

    /// False if a session is active already, or if the port is taken, which is reported.
    bool startHost();
    /// Does nothing if a session is active already. Failure comes later, as a `clientError`.
    void startClient();
    /// Calls back the host of a session that this peer has just left, as `startClient` does. If nobody
    /// answers, the player is told that the host has left rather than to check the address.
    void rejoin();
    /// Leaves the session, or ends it as its host, at the end of the frame.
    void stop() { stopRequested_ = active(); }

    bool serverRunning() const { return server_ != nullptr; }
    /// True on the host too.
    bool clientConnected() const;
    /// Hosting, connected or still calling.
    bool active() const { return server_ || client_ || lookup_; }
    /// On the server; the host's own comes first.
    std::vector<ConnectionId> connections() const;
    int connectionCount() const { return static_cast<int>(connections().size()); }

    /// Puts an instance of a template on every peer, until it is destroyed on the server or its owner leaves.
    /// Like the two after it, does nothing where no server runs.
    void spawn(GameObject& object, ConnectionId owner = noConnection);
    void assignAuthority(GameObject& object, ConnectionId owner);
    void removeAuthority(GameObject& object) { assignAuthority(object, noConnection); }

    const NetworkObjects& objects() const { return objects_; }

    /// Counts a message that was dropped for values that no honest peer sends.
    void noteMeaningless() { meaningless_.add(); }
    std::uint64_t meaninglessMessages() const { return meaningless_.count(); }

    /// Passes a text for the player to the error handler.
    void reportError(const std::string& text);
    /// Sends a bare datagram from the server's port.
    void sendDatagram(const Endpoint& to, ByteView bytes);

    // The game's frame calls these. `receive` takes the seconds that passed on the wall clock.
    void receive(float wallSeconds);
    void send();
    void sceneLoaded();

    // The roles, for the layer's own classes. Each exists only while this peer plays it.
    Server& server() { return *server_; }
    Publisher& publisher();
    Client& client() { return *client_; }
    void forget(NetworkIdentity& identity);

private:
    void dial();
    void watchClient(float dt);
    void fail(CloseReason reason);
    void finishStop();
    void linger(float dt);

    Game& game_;
    NetworkObjects objects_;
    std::unique_ptr<HostLookup> lookup_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<Client> client_;
    float callingSeconds_ = 0.0f;
    bool rejoining_ = false;
    bool stopRequested_ = false;
    /// The last session's transport, kept until its last messages and its goodbyes are through.
    std::unique_ptr<Transport> leaving_;
    float leavingSeconds_ = 0.0f;
    ThrottledReport meaningless_{"messages with values that no honest peer sends"};
};

} // namespace tf
