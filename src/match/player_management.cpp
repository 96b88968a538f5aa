/*
 * Brings one connection into a match. In the main scene the host's object settles the mode, shares
 * the settings and spawns the campaign's bots, while a guest's object just asks for its body.
 * Settings go from the host's SyncData through a command and an Rpc into the SyncData of the
 * peers, and human and bot bodies alike come from spawnBody.
 */
#include "match/player_management.h"

#include "combat/health_ai.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "fighter/spawn_rocket_ai.h"
#include "frontend/shop_item.h"
#include "match/players_left.h"
#include "match/set_maps_and_gamemodes.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int arrivalHalfWidth = 100;
constexpr float settingsRepeatDelay = 4.0f;

} // namespace

void PlayerConnection::start() {
    // Copies without authority keep their names, so a search for this name can't find another
    // player's object.
    if (!hasAuthority()) return;
    object().setName(object().get<PlayerManagement>()->isLobby ? objects::localLobbyConnection
                                                               : objects::localConnection);
}

Ref<PlayerManagement> PlayerManagement::ofHost(const Scene& scene) {
    // The flag is a SyncVar, so on a guest the result can be empty until the value arrives;
    // bindPlayersLeft polls for that reason.
    for (const Ref<PlayerManagement>& player : scene.all<PlayerManagement>())
        if (player->server) return player;
    return {};
}

bool PlayerManagement::matchSettingsKnown(const Scene& scene) {
    // takeSettings marks only the object that its Rpc came through, so one marked object is
    // enough.
    return std::ranges::any_of(scene.all<PlayerManagement>(),
                               [](const auto& player) { return player->settingsKnown_; });
}

void PlayerManagement::start() {
    // Outside the main scene an object joins the menu's party. Inside it, a menu object has no
    // further use and removes itself.
    if (scene().name() != scenes::main)
        joinParty();
    else if (isLobby)
        object().destroy();
    else
        StartGameScene();
}

void PlayerManagement::StartGameScene() {
    numPlayers = shared<SyncData>().numPlayers;
    if (isServer() && hasAuthority())
        hostMatch();
    else if (hasAuthority())
        CmdSpawn();
    // On the server this runs for guests' objects too, so the settings go out again four seconds
    // after each player's object starts, which helps a peer that missed the first message.
    if (isServer()) after(settingsRepeatDelay, [this] { GameModeUpdate(); });
    run(bindPlayersLeft());
}

// The settings go out first, so that no body or weapon starts on those of a client's previous match.
void PlayerManagement::hostMatch() {
    SyncData& match = shared<SyncData>();
    server = true;
    // A campaign keeps the mode that is already in SyncData; other matches draw one.
    if (!match.isCampaign) match.gameMode = ChooseGamemode();
    GameModeUpdate();
    CmdSpawn();
    // Only a campaign gets bots here: with numPlayers at 5, five at once.
    for (int i = 0; match.isCampaign && i < numPlayers; ++i) CmdBotSpawn();
}

Routine PlayerManagement::bindPlayersLeft() {
    while (!ofHost(scene())) co_await nextFrame();
    // Each player's object runs this routine, but server is set only on the host's, so that one
    // binds itself.
    if (const auto display = scene().first<PlayersLeft>(); display && server)
        display->playerManagement = this;
}

/// One of the ticked modes; with none ticked, any that the host may play. A mode that was never bought is
/// never drawn, whatever the flags say.
int PlayerManagement::ChooseGamemode() {
    const std::vector<bool>& ticked = shared<SyncData>().gameModes;
    std::vector<int> playable;
    for (int mode = 0; mode < modes::count; ++mode)
        if (mayPlay(prefs(), shared<ShopCatalogue>(), ShopItemType::Gamemode, mode)) playable.push_back(mode);
    std::vector<int> chosen;
    // A mode beyond the end of the ticked list counts as unticked. With modes 0, 2 and 3 playable
    // and 1 and 2 ticked, only 2 is left.
    std::ranges::copy_if(playable, std::back_inserter(chosen),
                         [&](int mode) { return mode < std::ssize(ticked) && ticked[mode]; });
    std::vector<int>& pool = chosen.empty() ? playable : chosen;
    // Guards the draw against an empty pool.
    return pool.empty() ? modes::classic : random().pick(pool);
}

void PlayerManagement::GameModeUpdate() {
    const SyncData& match = shared<SyncData>();
    CmdServerGamemodeUpdate(match.gameMode, match.isCampaign, match.health, match.chunkID);
}

bool PlayerManagement::honestSettings(const int& gameMode, const bool&, const int& health,
                                      const int& chunkID) const {
    const auto levels = std::ssize(shared<ArenaCatalogue>().levels);
    // Levels count from 0: with 10 in the catalogue, chunkID may be 0 to 9.
    return gameMode >= 0 && gameMode < modes::count && health > 0 && chunkID >= 0 && chunkID < levels;
}

void PlayerManagement::relaySettings(int gameMode, bool isCampaign, int health, int chunkID) {
    RpcClientGamemodeUpdate(gameMode, isCampaign, health, chunkID);
}

void PlayerManagement::takeSettings(int gameMode, bool isCampaign, int health, int chunkID) {
    log::debug("Got Gamemode: {}, campaign {}, health {}, level {}", gameMode, isCampaign ? "True" : "False",
               health, chunkID + 1);
    SyncData& match = shared<SyncData>();
    match.gameMode = gameMode;
    match.isCampaign = isCampaign;
    match.health = std::max(health, 1);
    match.chunkID = chunkID;
    // Set once SyncData holds all four values, since matchSettingsKnown vouches for them.
    settingsKnown_ = true;
}

void PlayerManagement::spawnHuman() {
    // The exchange lets a repeated CmdSpawn pass without a second body. A menu object stops at the
    // first test.
    if (!isLobby && !std::exchange(spawned_, true)) playerSpawnedReal = spawnBody(AIPlayer);
}

GameObject& PlayerManagement::spawnBody(const Template& body) {
    const auto x = static_cast<float>(random().range(-arrivalHalfWidth, arrivalHalfWidth));
    GameObject& spawned = scene().instantiate(body, {x, 0.0f, 0.0f}, object().rotation());
    // The parent is set before the body is spawned on the network.
    spawned.get<AISetup>()->parent = object();
    // The body gets this object's owner, so a bot belongs to the same connection as the player
    // object it was asked through.
    network().spawn(spawned, owner());
    return spawned;
}

Routine PlayerManagement::Onslaught() {
    constexpr int wavesPerCrowd = 4;
    constexpr int spareRoom = 5;
    constexpr float pause = 15.0f;
    while (!playerSpawnedReal || !playerSpawnedReal->get<SpawnRocketAI>()->ready) co_await nextFrame();
    while (playerSpawnedReal->get<HealthAI>()->health >= 0.0f) {
        // With numPlayers at 20, each wave asks for 5 bots, and none is added once 25 fighters
        // live. Below 4 the division gives 0 and waves stay empty. The room is tested again before
        // each bot.
        for (int i = 0; i < numPlayers / wavesPerCrowd; ++i)
            if (totalPlayers < numPlayers + spareRoom) CmdBotSpawn();
        co_await seconds(pause);
    }
}

} // namespace tf
