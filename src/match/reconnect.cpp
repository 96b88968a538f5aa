#include "match/reconnect.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

namespace tf {
namespace {

/// Time for the clients to hear of the change before their server goes.
constexpr float stopDelay = 0.5f;
/// A client whose line lost the word of the change hears it from a resend while the server waits for it to
/// leave. The server must still be back before the clients that left at once call again, two seconds after
/// their menu opens.
constexpr float leavePatience = 1.5f;

bool pastLastLevel(const SyncData& data, const ArenaCatalogue& arenas) {
    return data.nextLevel && data.isCampaignLevel && data.reconnectLevel + 1 >= std::ssize(arenas.levels);
}

} // namespace

void Reconnect::breakUpParty() {
    SyncData& data = shared<SyncData>();
    if (pastLastLevel(data, shared<ArenaCatalogue>())) {
        data.nextLevel = false;
        data.backToHome = true;
    }
    // A second press would count the party after its clients have left.
    if (std::exchange(data.reconnectServer, true)) return;
    data.numOfClients = network().connectionCount();
    RpcLevelUpdate(data.backToHome);
    run(WaitToKill());
}

Routine Reconnect::WaitToKill() {
    co_await seconds(stopDelay);
    const auto clientsRemain = [this] { return network().connectionCount() > 1; };
    for (float waited = stopDelay; waited < leavePatience && clientsRemain(); waited += clock().frameTime())
        co_await nextFrame();
    log::debug("WORKING: leaving the match for the next level");
    network().stop();
}

void Reconnect::leaveToRejoin(bool home) {
    if (isServer()) return;
    SyncData& data = shared<SyncData>();
    data.backToHome = home;
    data.reconnect = true;
    data.ipAddress = network().address;
    data.port = network().port;
    network().stop();
}

} // namespace tf
