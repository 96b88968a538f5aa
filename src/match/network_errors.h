#pragma once

#include "engine/net/connection.h"
#include "engine/net/network_error_handler.h"

namespace tf {

/// Puts the network's failures into the message dialog.
class NetworkErrors final : public Component {
public:
    void ShowError(const std::string& msg);

private:
    void start() override;
    void Error(const std::string& message, ConnectionId connection);
};

/// The network's error handler. It passes every text to the NetworkErrors beside it.
class NetworkManagerOverride final : public NetworkErrorHandler {
public:
    void ErrorSend(const std::string& text) override;
};

} // namespace tf
