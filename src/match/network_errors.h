#pragma once

#include "engine/net/connection.h"
#include "engine/net/network_error_handler.h"

#include <system_error>

namespace tf {

/// Puts the network's failures into the message dialog.
class NetworkErrors final : public Component {
public:
    void ShowError(const std::string& msg);

    // One for each form in which a failure can be reported.
    void Error(const std::string& message) { ShowError(message); }
    void Error(const std::string& message, ConnectionId connection);
    void Error(ConnectionId connection, const std::string& message);
    void Error(std::errc socketError);
    void Error(ConnectionId connection, std::errc socketError);

private:
    void start() override;
    /// Names the player, for the host, its log and the others in the party.
    void tellOfPlayer(const std::string& fate, ConnectionId connection);
    std::string nameOf(ConnectionId connection) const;
};

/// The network's error handler. It passes every text to the NetworkErrors beside it.
class NetworkManagerOverride final : public NetworkErrorHandler {
public:
    void ErrorSend(const std::string& text) override;
};

} // namespace tf
