#include "match/party_status.h"

#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/panels.h"
#include "shared/sync_data.h"

#include <optional>
#include <utility>

namespace tf {
namespace {

/// Nothing for a host that nobody has joined and whose player never chose to host: a level played alone
/// hosts only because every match has a host.
std::optional<std::string> statusOf(const Network& network, std::size_t players, bool hostChosen) {
    if (!network.active()) return {};
    if (!network.clientConnected()) return "Calling " + network.address + "…";
    if (players <= 1)
        return hostChosen ? std::optional<std::string>("Hosting: waiting for friends") : std::nullopt;
    return (network.serverRunning() ? "Hosting a party of " : "In a party of ") + std::to_string(players);
}

} // namespace

void PartyStatus::update(float) {
    const auto status = statusOf(network(), scene().all<LobbyPlayer>().size(), shared<SyncData>().hostChosen);
    if (status) text->text = *status;
    const bool show = status && home->get<Panel>()->isOpen();
    if (std::exchange(shown_, show) == show) return;
    if (show)
        openPanel(*badge);
    else
        closePanel(*badge);
}

} // namespace tf
