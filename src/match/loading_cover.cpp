/*
 * Decides from the flags in SyncData what a scene shows as it starts: a cover while a reconnection
 * is pending, and a message for five seconds after a failed game. Other code switches the same
 * cover through showLoadingCover.
 */
#include "match/loading_cover.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float messageSeconds = 5.0f;

} // namespace

void DisplayLoadingOnReconnect::start() {
    const SyncData& data = shared<SyncData>();
    log::debug("Back to home after the match: {}", data.backToHome ? "True" : "False");
    // This only switches the cover on; hiding it is left to showLoadingCover.
    if ((data.reconnect || data.reconnectServer) && !data.backToHome) loadingObject->setActive(true);
}

void showLoadingCover(Scene& scene, bool shown) {
    if (const auto display = scene.first<DisplayLoadingOnReconnect>())
        display->loadingObject->setActive(shown);
}

void JoinedBadGame::start() {
    message->setActive(shared<SyncData>().failed);
    if (shared<SyncData>().failed) run(showMessage());
}

Routine JoinedBadGame::showMessage() {
    co_await seconds(messageSeconds);
    message->setActive(false);
}

} // namespace tf
