#include "match/party_status.h"

#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/panels.h"

#include <utility>

namespace tf {
namespace {

std::string statusOf(const Network& network, std::size_t players) {
    if (!network.clientConnected()) return "Calling " + network.address + "…";
    if (players <= 1) return "Hosting: waiting for friends";
    return (network.serverRunning() ? "Hosting a party of " : "In a party of ") + std::to_string(players);
}

} // namespace

void PartyStatus::update(float) {
    if (network().active()) text->text = statusOf(network(), scene().all<LobbyPlayer>().size());
    const bool show = network().active() && home->get<Panel>()->isOpen();
    if (std::exchange(shown_, show) == show) return;
    if (show)
        openPanel(*badge);
    else
        closePanel(*badge);
}

} // namespace tf
