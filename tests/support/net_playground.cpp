/*
 * Builds a small networked game from templates and scene builders, which installPlayground
 * registers before it loads "Lobby". The lobby looks up its player templates by name, so they have
 * to be in the library before that scene is built. spawnThing then makes a "Thing" on a host and
 * hands it to the network with its owner.
 */
#include "support/net_playground.h"

#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_transform.h"

namespace tf {
namespace {

// The identity goes on first and the behaviours follow in the order of the template arguments,
// since a fold over the comma runs from left to right.
template <class... Behaviours>
void buildNetworked(GameObject& root) {
    root.add<NetworkIdentity>();
    (root.add<Behaviours>(), ...);
}

void buildThing(GameObject& root) {
    buildNetworked<Probe, NetworkTransform>(root);
    root.get<NetworkTransform>()->rotations = {root.addChild("Arm")};
}

void buildLobby(Scene& scene) {
    // The manager outlives scene loads, so a return to the lobby finds it here and does not make a
    // second one.
    if (scene.first<LobbyManager>()) return;
    GameObject& manager = scene.create("Manager");
    manager.keepAcrossLoads();
    auto& lobby = manager.add<LobbyManager>();
    lobby.lobbyPlayer = scene.game().templates().find("Guest");
    lobby.gamePlayer = scene.game().templates().find("Player");
}

} // namespace

void Probe::set(int value, const std::string& text) {
    number = value;
    label = text;
    RpcTell();
}

void Probe::everything(float real, bool flag, Vec2 flat, Vec3 point, Quat turn, Color color,
                       Ref<GameObject> other) {
    received = {real, flag, flat, point, turn, color, other};
    note("everything");
}

void installPlayground(TestGame& game) {
    TemplateLibrary& templates = game.game().templates();
    templates.add({"Guest", buildNetworked<LobbyPlayer>});
    templates.add({"Player", buildNetworked<Probe>});
    templates.add({"Thing", buildThing});
    templates.add({"Decoration", [](GameObject&) {}});
    game.scene().define("Lobby", buildLobby);
    game.scene().define("Main", [](Scene& scene) { buildNetworked<Probe>(scene.create("Board")); });
    game.scene().load("Lobby");
}

Probe& spawnThing(TestGame& host, ConnectionId owner) {
    GameObject& thing = host.scene().instantiate(host.game().templates().find("Thing"));
    host.game().network().spawn(thing, owner);
    return *thing.get<Probe>();
}

} // namespace tf
