#pragma once

#include "engine/core/color.h"
#include "engine/input/key.h"
#include "shared/server_ui_object.h"

#include <string>
#include <vector>

namespace tf {

/// The game modes, as indexes into SyncData::gameModes.
namespace modes {
inline constexpr int classic = 0;    ///< The dead drop nothing.
inline constexpr int scavenger = 1;  ///< The dead drop everything, and the world falls away from its ends.
inline constexpr int supplyDrop = 2; ///< Weapons come and go.
inline constexpr int count = 3;
} // namespace modes

/// What a running game carries from scene to scene: settings, the player's identity, the match and the
/// level change. Reached as `shared<SyncData>()`.
struct SyncData {
    // The player.
    Color color; ///< All zero until one is chosen.
    std::string name;
    int skinID = 0;

    // The match.
    int gameMode = modes::classic;
    std::vector<bool> gameModes;
    std::vector<bool> maps;
    int numPlayers = 5; ///< Bots in a campaign level.
    int worldSize = 13;
    int health = 100;
    int botHealth = 0;
    int chunkID = 0; ///< The campaign level, counted from 0.
    bool isCampaign = false;
    int kills = 0;
    bool failed = false;
    std::string serverName;
    std::vector<ServerUIObject> servers; ///< Found on the local network, in order of arrival.

    // Settings. The volumes run from 0 to 100.
    float volume = 1.0f;
    float sfx = 1.0f;
    int targetFPS = 0;
    float gunScale = 0.0f;
    float moveScale = 0.0f;
    bool fixedFloating = false;
    bool openCampaignScreen = false;

    // The level change.
    bool reconnect = false;
    bool reconnectServer = false;
    std::string ipAddress;
    int port = 0;
    int numOfClients = 0;
    int reconnectLevel = 0;
    bool backToHome = false;
    bool nextLevel = false;
    bool retryLevel = false;
    bool isCampaignLevel = false;
    /// The player chose to host, rather than a level hosting for them alone.
    bool hostChosen = false;

    // Key bindings.
    Key a = Key::A;
    Key d = Key::D;
    Key s = Key::S;
    Key space = Key::Space;
    Key i = Key::I;
    Key f = Key::F;
    Key r = Key::R;
};

} // namespace tf
