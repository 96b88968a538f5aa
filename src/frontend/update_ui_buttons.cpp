/*
 * Handles the end panels' buttons. Each writes the destination into SyncData before anything moves
 * on, because the flags must be in place when the level changes. Playing on also uses up energy
 * where the scene has an Energy component; going home costs none.
 */
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "frontend/energy.h"
#include "frontend/game_services.h"
#include "frontend/update_ui.h"
#include "match/reconnect.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

enum class Destination { home, nextCampaignLevel, nextFreeForAll, sameLevel };

/// Leaves word for the menu, through which the party passes on its way.
void setCourse(SyncData& record, Destination to) {
    // All four flags are written each time, so nothing is left over from an earlier choice. A
    // retry sets retryLevel and isCampaignLevel and clears the other two; a free-for-all sets
    // nextLevel alone.
    record.backToHome = to == Destination::home;
    record.nextLevel = to == Destination::nextCampaignLevel || to == Destination::nextFreeForAll;
    record.retryLevel = to == Destination::sameLevel;
    record.isCampaignLevel = to == Destination::nextCampaignLevel || to == Destination::sameLevel;
    // Only campaign courses note the current chunkID; for the others reconnectLevel keeps its old
    // value.
    if (record.isCampaignLevel) record.reconnectLevel = record.chunkID;
}

void playOn(UpdateUI& hud, Destination to) {
    if (const auto energy = hud.scene().first<Energy>()) energy->DepleteEnergy();
    setCourse(hud.shared<SyncData>(), to);
    hud.LevelUpdate();
}

} // namespace

void UpdateUI::NextCampaignLevel() {
    playOn(*this, Destination::nextCampaignLevel);
}

void UpdateUI::NextMultiplayerLevel() {
    playOn(*this, Destination::nextFreeForAll);
}

void UpdateUI::RetryCampaignLevel() {
    playOn(*this, Destination::sameLevel);
}

void UpdateUI::BackToHome() {
    setCourse(shared<SyncData>(), Destination::home);
    // The host goes through the level update like the other buttons, whereas a client just stops
    // its own network.
    if (scene().find(objects::localPlayer)->get<Reconnect>()->isServer())
        LevelUpdate();
    else
        network().stop();
}

void UpdateUI::LevelUpdate() {
    // Without a local player the command is skipped, but the game services are still called if
    // present.
    if (const auto body = scene().find(objects::localPlayer)) body->get<Reconnect>()->CmdLevelUpdate();
    if (const auto services = scene().first<GameServices>()) services->Game();
}

} // namespace tf
