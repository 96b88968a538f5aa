/*
 * Builds the network manager object, which outlives scene loads, and adds the party's widgets to a
 * menu canvas. addNetworkManager can run again for a later scene, as it stops when the object is
 * already there. addPartyFlow needs a canvas whose home buttons and pages are finished, because it
 * finds the play button and both level containers by path. The components it adds are handed the
 * objects they work on, such as the loading cover and the status badge.
 */
#include "content/match/party_objects.h"

#include "content/menu/rewards.h"
#include "content/ui/controls.h"
#include "content/ui/motion.h"
#include "engine/game.h"
#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/ui/canvas.h"
#include "frontend/move_text_with_click.h"
#include "frontend/panels.h"
#include "match/loading_cover.h"
#include "match/network_errors.h"
#include "match/party_status.h"
#include "match/play_menu.h"
#include "match/reconnect_from_lobby.h"
#include "match/server_list.h"
#include "shared/names.h"

namespace tf {
namespace {

/// Over the menu and its dialogs, under the escape and message dialogs.
constexpr int coverSortOrder = 80;
constexpr Color coverColor{0.13f, 0.11f, 0.24f, 1};
constexpr Vec2 logoSize{806, 240};
constexpr Vec2 logoOffset{0, 110};
constexpr Vec2 captionSize{1200, 80};
constexpr Vec2 captionOffset{0, -110};
constexpr Vec2 statusSize{560, theme::controlHeight};
constexpr Vec2 statusIconSize{56, 56};
/// Left of the wallet, as high up.
constexpr Vec2 statusOffset = walletOffset - Vec2(walletSize.x + theme::gap, 0);
constexpr Vec2 statusEntrance{0, 120};

GameObject& addLoadingCover(GameObject& canvas) {
    GameObject& cover = addTouchArea(canvas, "Loading", whole);
    cover.add<Canvas>().sortOrder = coverSortOrder;
    addWidget(cover, "Backdrop", whole).add<Image>().color = coverColor;
    addPicture(cover, "Logo", at(anchor::centre, logoOffset, logoSize), Sprite("ui/logo"));
    addLabel(cover, "Caption", at(anchor::centre, captionOffset, captionSize), "Get ready…", theme::title);
    cover.setActive(false);
    return cover;
}

/// In the top row of the home screen, beside the wallet, where the fighters and their names never come.
void addPartyStatus(GameObject& canvas) {
    // The holder stays in place while the badge inside it slides in and out. PartyStatus sits on
    // the holder, so it does not move with what it controls.
    GameObject& holder =
        addWidget(canvas, "PartyStatus", onStage(anchor::topRight, statusOffset, statusSize));
    Image& badge = addSurface(holder, "Badge", whole, theme::well);
    addPanelMotion(badge.object(), *badge.object().get<RectTransform>(),
                   {panelStates::barShown, panelStates::barHidden, statusEntrance});
    addIcon(badge.object(), at(anchor::left, {theme::gap, 0}, statusIconSize), "host");

    auto& status = holder.add<PartyStatus>();
    status.badge = badge.object();
    status.home = canvas.find("Minor");
    // The icon starts one gap from the left edge and is 56 wide, so an inset of 56 plus two gaps
    // starts the text one gap after it.
    const Place rest = whole.inset(statusIconSize.x + 2 * theme::gap, 0, theme::gap, 0);
    status.text = addLabel(badge.object(), "Text", rest, "", theme::body.left());
}

void lockForGuests(GameObject& playButton) {
    auto& lock = playButton.add<DisablePlayOnClient>();
    lock.button = playButton.get<Button>();
    lock.text = labelOf(*lock.button);
    lock.moveText = playButton.get<MoveTextWithClick>();
}

} // namespace

void addNetworkManager(Scene& scene) {
    if (scene.find(objects::networkManager)) return;
    GameObject& manager = scene.create(objects::networkManager);
    // Without this the manager would go with its scene, and the lobby and error handler on it too.
    // It is also why the check above can find one.
    manager.keepAcrossLoads();

    auto& lobby = manager.add<LobbyManager>();
    // Both names must match those that registerPlayerObjects gives its templates.
    lobby.lobbyPlayer = scene.game().templates().find("PlayerConnectLobby");
    lobby.gamePlayer = scene.game().templates().find("PlayerConnect");
    lobby.lobbyScene = scenes::lobby;
    lobby.playScene = scenes::main;

    manager.add<NetworkErrors>();
    scene.game().network().errorHandler = manager.add<NetworkManagerOverride>();
    manager.add<NetworkDiscoveryManager>();
    manager.add<GenerateServerList>();
}

void addPartyFlow(GameObject& canvas) {
    GameObject& playButton = *canvas.find("Minor/SinglePlayer");
    // The play button must already have its Button, label and MoveTextWithClick, since the lock
    // collects all three here.
    lockForGuests(playButton);
    playButton.add<OpenCampaign>();
    addPartyStatus(canvas);

    canvas.add<DisplayLoadingOnReconnect>().loadingObject = addLoadingCover(canvas);
    canvas.add<JoinedBadGame>().message =
        addLabel(canvas, "BadGame", fromBottom(theme::margin, theme::controlHeight),
                 "That game could not be joined.", theme::label)
            .object();

    auto& reconnect = canvas.add<ReconnectFromLobby>();
    // These paths follow the page names and the widgets that the page builders make, so renaming
    // "Levels" on either page means changing them here too.
    reconnect.campaignLevels = canvas.find("Campaign/Box/Body/Scroll/View/Levels");
    reconnect.multiplayerLevels = canvas.find("FreeForAll/Box/Body/Levels");
}

} // namespace tf
