#include "match/host_server.h"

#include "engine/game.h"
#include "engine/net/network.h"
#include "engine/net/public_address.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "match/session.h"
#include "shared/sync_data.h"

#include <limits>

namespace tf {
namespace {

constexpr const char* unnamedServer = "Unnamed Server!";
constexpr float downloadDelay = 0.5f;
constexpr int fallbackHealth = 100;

Routine download(std::string service, Ref<Text> target, std::string prefix) {
    PublicAddressRequest request(service);
    while (!request.poll()) co_await nextFrame();
    if (request.address()) target->text = prefix + *request.address();
}

/// The address of the machine's own name is often only a loopback one, which is no use to a friend.
IpAddress localAddress() {
    const std::vector<NetworkInterface> links = networkInterfaces();
    return links.empty() ? IpAddress::loopback() : links.front().address;
}

void show(const Ref<InputField>& field, int value) {
    if (!field->focused()) field->setText(std::to_string(value));
}

} // namespace

void HostServer::start() {
    const bool partyGoesOn =
        shared<SyncData>().reconnect || shared<SyncData>().reconnectServer || network().active();
    if (!partyGoesOn) {
        shared<SyncData>().serverName = unnamedServer;
        network().port = defaultPort;
    }
    localAddress_ = localAddress().text();
    run(showPublicAddress());
}

Routine HostServer::showPublicAddress() {
    co_await seconds(downloadDelay);
    if (!networkInterfaces().empty()) run(download(settings().publicAddressService, publicIP, ""));
}

void HostServer::update(float) {
    buttonText->text = sessionButtonText(game(), "Host");
    const std::string port = std::to_string(network().port);
    portText->text = network().serverRunning() ? "Server Port: " + port : "";
    // Friends need the port that the server really took, which may not be the one typed.
    localIP->text = network().serverRunning() ? localAddress_ + ":" + port : localAddress_;
    // A party that is under way comes back to this port after every level.
    portField->interactable = !network().active();
    show(portField, network().port);
    show(healthField, shared<SyncData>().health);
}

void HostServer::StartServer() {
    if (leaveSession(game(), "Stopped hosting, you can now host a new server.",
                     "Disconnected from server, you can now host your own!")) {
        return;
    }
    if (hostOnFreePort(game(), true)) returnToHomeScreen(scene(), "Canvas/Host");
}

void HostServer::EditPort(const std::string& port) {
    // A mistyped port leaves the last good one, which the field then shows again.
    if (const auto parsed = parsePort(port))
        network().port = *parsed;
    else
        ShowError("Not a valid port!");
}

void HostServer::EditHealth(const std::string& health) {
    const auto parsed = parseWhole(health, 1, std::numeric_limits<int>::max());
    shared<SyncData>().health = parsed.value_or(fallbackHealth);
    if (!parsed) ShowError("Not a number!");
}

void HostServer::EditName(const std::string& name) {
    shared<SyncData>().serverName = trimmed(name).empty() ? unnamedServer : name;
}

void HostServer::ShowError(const std::string& msg) {
    showNotice(scene(), msg);
}

void IPShow::start() {
    run(download(settings().publicAddressService, inputField, "Your IP: "));
}

void KeepInstanceSettings::awake() {
    if (scene().allTagged("settings").size() > 1) object().destroy();
}

} // namespace tf
