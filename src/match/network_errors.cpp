#include "match/network_errors.h"

#include "engine/net/network.h"
#include "engine/scene/game_object.h"
#include "frontend/panels.h"

namespace tf {

void NetworkErrors::start() {
    network().clientError.connect(*this, &NetworkErrors::ShowError);
    network().serverError.connect(
        *this, [this](const std::string& message, ConnectionId connection) { Error(message, connection); });
}

void NetworkErrors::ShowError(const std::string& msg) {
    showMessage(scene(), "ERROR", "Network Error! INFO: " + msg);
}

void NetworkErrors::Error(const std::string& message, ConnectionId connection) {
    ShowError(message + " Code: " + std::to_string(connection));
}

void NetworkErrors::Error(ConnectionId connection, const std::string& message) {
    ShowError("Connection " + std::to_string(connection) + " " + message);
}

void NetworkErrors::Error(std::errc socketError) {
    ShowError(std::make_error_code(socketError).message());
}

void NetworkErrors::Error(ConnectionId connection, std::errc socketError) {
    Error(std::make_error_code(socketError).message(), connection);
}

void NetworkManagerOverride::ErrorSend(const std::string& text) {
    NetworkErrorHandler::ErrorSend(text);
    object().get<NetworkErrors>()->ShowError(text);
}

} // namespace tf
