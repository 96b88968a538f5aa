// The menu's half of PlayerManagement: a player's looks, and the avatar that shows them to the others.

#include "engine/core/random.h"
#include "engine/net/lobby.h"
#include "engine/prefs/preferences.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "fighter/colour_setter_load.h"
#include "fighter/setup_loading.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_name.h"
#include "match/player_management.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float stageHalfWidth = 25.0f;
constexpr float avatarDepth = -1.4f;
/// A peer that joins later has missed the introduction, and builds the avatar from the fields.
constexpr float introductionWait = 2.0f;

} // namespace

void PlayerManagement::joinParty() {
    // If RpcSetColorAndName has built the avatar within the wait, buildAvatar finds it and
    // returns.
    if (!hasAuthority()) return after(introductionWait, [this] { buildAvatar(playerColor, skinID); });

    // Guests report themselves ready here; on the server this step is skipped.
    if (!isServer()) object().get<LobbyPlayer>()->CmdChangeReadyState(true);
    SyncData& player = shared<SyncData>();
    player.skinID = chosenSkin(game());
    CmdSetColorAndName(player.name, choosePlayerColor(*this), player.skinID);
}

void PlayerManagement::destroyed() {
    // The avatar is a local instance that was never spawned on the network, so each peer must
    // remove its own when the connection's object goes.
    if (lobbyPlayerInstantiated) lobbyPlayerInstantiated->destroy();
}

bool PlayerManagement::honestLooksOf(const Color& color, const int& skin) const {
    return honestLooks(*this, color, skin);
}

void PlayerManagement::storeLooks(const std::string& name, Color color, int skin) {
    playerName = name;
    playerColor = color;
    skinID = skin;
}

void PlayerManagement::introduce(const std::string& playerNameS, Color playerColorS, int skinIDS) {
    // The fields are written before the Rpc goes out. They serve peers that join later, and they
    // carry the name, which this Rpc leaves out and dressAvatar reads from playerName.
    storeLooks(playerNameS, playerColorS, skinIDS);
    RpcSetColorAndName(playerColorS, skinIDS);
}

void PlayerManagement::changeLooks(const std::string& playerNameS, Color playerColorS, int skinIDS) {
    storeLooks(playerNameS, playerColorS, skinIDS);
    RpcUpdateColorAndName(playerColorS, skinIDS);
}

void PlayerManagement::changeName(const std::string& playerNameS) {
    playerName = playerNameS;
    // Here the name travels in the Rpc itself, so the new tag doesn't depend on when the synced
    // field arrives.
    RpcUpdateColorAndNameN(playerNameS);
}

void PlayerManagement::buildAvatar(Color color, int skin) {
    // A match object has no avatar, an owner doesn't see its own, and a second call must not build
    // another.
    if (!isLobby || hasAuthority() || lobbyPlayerInstantiated) return;
    // Each peer draws this position for itself, from -25 to 25, and doesn't share it.
    const float x = random().range(-stageHalfWidth, stageHalfWidth);
    lobbyPlayerInstantiated = scene().instantiate(lobbyPlayer, {x, 0.0f, avatarDepth});
    dressAvatar(color, skin);
}

void PlayerManagement::dressAvatar(Color color, int skin) {
    // Looks that arrive before the avatar exists are dropped here; the synced fields keep them for
    // the delayed buildAvatar.
    if (!lobbyPlayerInstantiated) return;
    lobbyPlayerInstantiated->get<ColourSetterLoad>()->SetColor(color);
    lobbyPlayerInstantiated->get<SkinApply>()->UpdateSkin(skin);
    run(finishTag(playerName));
}

void PlayerManagement::renameAvatar(const std::string& name) {
    run(finishTag(name));
}

// A new avatar has no tag before its first frame.
Routine PlayerManagement::finishTag(std::string name) {
    // The name is taken by value because the routine outlives its caller's argument across this
    // wait.
    co_await endOfFrame();
    // The avatar may have been destroyed during the wait, or, after renameAvatar, may not be built
    // yet.
    if (!lobbyPlayerInstantiated) co_return;
    const Ref<SyncName> tag = lobbyPlayerInstantiated->get<SetupLoading>()->nameTag->get<SyncName>();
    tag->instantiatedLobbyPlayer = true;
    tag->text->text = name;
    tag->UpdateColor();
}

} // namespace tf
