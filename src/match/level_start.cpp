/*
 * Takes a button press towards a match: the subclass writes its settings into SyncData, a server
 * is started if none is running, and the local lobby player is marked ready. Routines carry out
 * the steps that have to wait for the network. A campaign button also works out its grade and its
 * lock from the stored records when it starts.
 */
#include "match/level_start.h"

#include "engine/game.h"
#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/level_records.h"
#include "match/loading_cover.h"
#include "match/session.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float adDelay = 0.1f;
constexpr float readyDelay = 0.5f;
constexpr int lobbyPlayerFrames = 100;
/// Clients are ready as soon as they arrive, so one that is not by now never will be.
constexpr float switchPatience = 4.0f;
constexpr float percentPerGrade = 10.0f;

} // namespace

// Each grade spans ten percent: 57 gives 5.7, which is cut to 5 and picks "C" at index 4. The
// clamp keeps the index inside the array, so a record below 20 is an "F" and 100 is an "A Plus".
std::string StartCampaignLevel::gradeFor(float record) {
    const float step = std::clamp(record / percentPerGrade, 1.0f, static_cast<float>(grades.size()));
    return grades[static_cast<std::size_t>(step) - 1];
}

// 50 health left of 200 gives 25. Health below zero counts as zero.
float StartCampaignLevel::recordFor(float health, int startHealth) {
    constexpr float percent = 100;
    return std::max(health, 0.0f) / static_cast<float>(startHealth) * percent;
}

void LevelStart::StartLevel() {
    writeSettings();
    run(launch());
}

Routine LevelStart::WaitForAd() {
    co_await seconds(adDelay);
    if (prefs().getInt("Energy") > 0) StartLevel();
}

Routine LevelStart::launch() {
    if (!network().serverRunning()) {
        // A session that is still active without a server has to end before hosting begins, so the
        // loop waits until the stop has taken effect.
        network().stop();
        while (network().active()) co_await nextFrame();
        shared<SyncData>().serverName = shared<SyncData>().name + serverNameSuffix();
        if (!hostOnFreePort(game(), false)) co_return;
    }
    run(WaitForServer());
}

/// The lobby loads the match once everyone is ready, which ends this routine along with the menu.
Routine LevelStart::WaitForServer() {
    showLoadingCover(scene(), true);
    co_await seconds(readyDelay);
    // The local lobby player may take some frames to appear. After 100 frames without it, the
    // routine goes on to the error below.
    for (int frame = 0; frame < lobbyPlayerFrames && !scene().find(objects::localLobbyConnection); ++frame) {
        co_await nextFrame();
    }
    if (const Ref<GameObject> player = scene().find(objects::localLobbyConnection)) {
        player->get<LobbyPlayer>()->CmdChangeReadyState(true);
        co_await seconds(switchPatience);
        // The player can disappear during the four seconds of waiting, so the reference is tested
        // again before readiness is withdrawn.
        if (player) player->get<LobbyPlayer>()->CmdChangeReadyState(false);
    }
    showLoadingCover(scene(), false);
    network().reportError("The match could not start, because not every player is ready.");
}

void MultiplayerStart::writeSettings() {
    shared<SyncData>().isCampaign = false;
}

void StartCampaignLevel::start() {
    const int levelCount = static_cast<int>(shared<ArenaCatalogue>().levels.size());
    const auto record = levelRecord(prefs(), chunkID, levelCount);
    const bool won = record.has_value();
    object().child(0).get<Text>()->text = won ? "Grade: " + gradeFor(*record) : "Uncompleted";
    // Level 0 is open from the beginning. Level 3 opens with a record for level 2, which
    // levelRecord reports only if levels 0 and 1 have one too.
    const bool open = won || chunkID == 0 || levelRecord(prefs(), chunkID - 1, levelCount);
    if (!open) object().get<Button>()->interactable = false;
    progressKnown.emit(won ? Progress::won : open ? Progress::open : Progress::locked);
}

void StartCampaignLevel::writeSettings() {
    SyncData& data = shared<SyncData>();
    data.isCampaign = true;
    data.health = health;
    data.numPlayers = numBots;
    data.gameMode = gameMode;
    data.chunkID = chunkID;
    data.botHealth = botHealth;
}

} // namespace tf
