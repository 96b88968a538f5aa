/*
 * Joins a host through one path, whether its endpoint was discovered or typed, and keeps the
 * button captions in step with the session. The edit methods only store what was typed;
 * JoinServerManual uses it later.
 */
#include "match/join_server_list.h"

#include "engine/ui/text.h"
#include "match/session.h"

namespace tf {
namespace {

constexpr const char* badPort = "Not a valid port number";

} // namespace

void JoinServerList::JoinServer() {
    join(endpoint.address.text(), endpoint.port);
}

void JoinServerList::JoinServerManual() {
    join(IPAddress, ServerPort);
}

void JoinServerList::join(const std::string& address, int port) {
    // A press that ends a running session does nothing more, so joining takes another press.
    if (leaveSession(game(), "Stopped hosting, you can now join another server.",
                     "Disconnected from server, you can now join another!")) {
        return;
    }
    // Zero is what EditPort stores for text that is no port. Stopping here leaves the network's
    // address and port untouched.
    if (port == 0) return ShowError(badPort);
    network().address = address;
    network().port = static_cast<std::uint16_t>(port);
    network().startClient();
    returnToHomeScreen(scene(), "Canvas/Join");
}

void JoinServerList::EditIP(const std::string& ip) {
    IPAddress = trimmed(ip);
}

void JoinServerList::EditPort(const std::string& port) {
    const auto parsed = parsePort(port);
    ServerPort = parsed.value_or(0);
    if (!parsed) ShowError(badPort);
}

void JoinServerList::ShowError(const std::string& msg) {
    showNotice(scene(), msg);
}

void JoinServerList::update(float) {
    if (mainButtonText) mainButtonText->text = sessionButtonText(game(), "Join");
    if (!listButtonText) return;
    if (network().serverRunning()) {
        listButtonText->text = "Stop Hosting to Join";
    } else {
        listButtonText->text = network().clientConnected() ? "Disconnect to Join" : "Join";
    }
}

} // namespace tf
