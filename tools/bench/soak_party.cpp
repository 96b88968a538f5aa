#include "bench/soak_party.h"

#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/render/game_window.h"
#include "engine/ui/text.h"
#include "frontend/update_ui.h"
#include "match/get_winner_name.h"
#include "match/level_start.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

#include <cstdlib>

namespace tf::bench {
namespace {

constexpr int clients = 3;
/// The party goes home that often, where a leaver rejoins.
constexpr int levelsPerSession = 5;
/// Long enough for the menu's drawing to forget the textures of the level before.
constexpr float settleSeconds = 8.0f;
constexpr int leavingTurn = 2;
constexpr int drawingClient = 0;

constexpr float addedDelayEachWay = 0.05f;
constexpr float packetLoss = 0.05f;

constexpr int playFrames = 15 * 60;
constexpr float quietSeconds = 4.0f;
/// Longer than the three seconds for which a scavenger match leaves a dead fighter its weapons.
constexpr float newsSeconds = 4.0f;
constexpr float patience = 20.0f;

Network& networkOf(TestGame& game) {
    return game.game().network();
}

bool endPanelShows(TestGame& game) {
    const auto hud = game.scene().first<UpdateUI>();
    return hud &&
           std::ranges::any_of(std::array{hud->won, hud->clientWon, hud->deadMessageServer,
                                          hud->deadMessageClient, hud->multiWonServer, hud->clientMultiWon},
                               [](const Ref<GameObject>& panel) { return panel->active(); });
}

/// What every peer has to agree on.
std::string outcomeOn(TestGame& game) {
    std::string outcome;
    for (const auto& fighter : game.scene().all<HealthAI>()) {
        outcome += fmt::format("#{} {} {}", fighter->object().get<NetworkIdentity>()->netId(),
                               *fighter->health, fighter->deaded);
        for (const Item* item : fighter->object().get<RefrenceKeeperAI>()->weaponInventory)
            outcome += fmt::format(" {}", item->id);
        outcome += "; ";
    }
    const auto winner = game.scene().first<GetWinnerName>();
    return winner ? outcome + winner->text->text : outcome;
}

/// A drawing client hears its game, as a player does; where there is no sound device it runs silent.
Party::Setup withSound(bool drawn) {
    return [drawn](int peer, GameSetup& setup) {
        if (drawn && peer == drawingClient + 1) setup.audioOutput = AudioOutput::device;
    };
}

/// On the screen where there is one, as the game itself opens it; without one, a window of the same kind
/// that nobody sees.
Window::Kind windowKind() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ? Window::Kind::onScreen
                                                                    : Window::Kind::offscreen;
}

} // namespace

SoakParty::SoakParty(LevelPlan plan, bool drawn)
    : plan_(plan), party_(clients, TestGame::Content::tumblefire, {}, withSound(drawn)) {
    if (drawn) {
        TestGame& client = party_.client(drawingClient);
        window_ = std::make_unique<GameWindow>(client.game(), "Tumblefire", windowKind());
        // What the window got during one frame is the next frame's input.
        client.showEachFrame([this] {
            window_->show();
            window_->takeEvents();
        });
    }
    party_.connect(true);
    for (TestGame& game : party_.games()) players_.emplace_back(game, players_.size() + 1, true);
}

// The drawing client must not call a window that is gone.
SoakParty::~SoakParty() {
    party_.client(drawingClient).showEachFrame({});
}

bool SoakParty::playLevel(int level, const std::function<void()>& whenDecided) {
    if (wentHome_) beginSession();
    if (!expect("a level change lost a player", [](TestGame& game) {
            return game.scene().find(objects::localPlayer) && !endPanelShows(game);
        })) {
        tellWhereEachPeerIs(level);
        return false;
    }
    noteLevel();
    play(playFrames / 2);
    if (turn_ == leavingTurn) leave(party_.client(level % clients));
    play(playFrames / 2);
    decide();
    expect("a decided match opened no panel", endPanelShows);
    compare();
    if (whenDecided) whenDecided();
    ++turn_;
    return moveOn();
}

void SoakParty::settleAtHome() {
    // A party that got stuck is measured where it is.
    if (const Ref<UpdateUI> hud = host().scene().first<UpdateUI>(); hud && !wentHome_) {
        hud->BackToHome();
        wentHome_ = true;
    }
    expect("the party did not come home", [](TestGame& game) {
        return game.scene().name() == scenes::lobby && game.scene().find(objects::localLobbyConnection);
    });
    party_.run(settleSeconds);
}

/// On a walk through the campaign the party goes home after the first level, where it is measured.
int SoakParty::sessionLength() const {
    return plan_ == LevelPlan::campaignThrough && session_ == 0 ? 1 : levelsPerSession;
}

void SoakParty::beginSession() {
    ++session_;
    turn_ = 0;
    wentHome_ = false;
    const bool badLine = session_ % 4 >= 2;
    for (UdpRelay& relay : party_.relays()) {
        relay.delay = badLine ? addedDelayEachWay : 0.0f;
        relay.loss = badLine ? packetLoss : 0.0f;
    }
    if (absent_) rejoin(*std::exchange(absent_, nullptr));
    expect("the party did not gather",
           [](TestGame& game) { return game.scene().find(objects::localLobbyConnection).get(); });

    const int levelCount = static_cast<int>(host().shared<ArenaCatalogue>().levels.size());
    if (plan_ == LevelPlan::campaignThrough && nextCampaignLevel_ < levelCount)
        return startCampaignLevel(nextCampaignLevel_);
    if (plan_ == LevelPlan::campaignThrough || session_ % 2 == 0)
        return host().scene().first<MultiplayerStart>()->StartLevel();
    startCampaignLevel(session_);
}

void SoakParty::noteLevel() {
    const SyncData& match = host().shared<SyncData>();
    if (!match.isCampaign) {
        lastLevel_ = "free-for-all";
        return;
    }
    campaignLevelsPlayed_.insert(match.chunkID);
    lastLevel_ = fmt::format("campaign level {}", match.chunkID + 1);
}

void SoakParty::startCampaignLevel(int chunkID) {
    for (const auto& level : host().scene().all<StartCampaignLevel>())
        if (level->chunkID == chunkID) return level->StartLevel();
}

void SoakParty::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (RandomPlayer& player : players_) player.play();
        party_.step();
    }
}

void SoakParty::leave(TestGame& client) {
    networkOf(client).stop();
    absent_ = &client;
    absentPort_ = networkOf(client).port;
}

void SoakParty::rejoin(TestGame& client) {
    party_.runUntil([&] { return networkOf(host()).serverRunning(); });
    networkOf(client).port = absentPort_;
    networkOf(client).startClient();
}

/// Random play seldom ends a match, so the host finishes off all but one fighter, or one side. On a walk
/// through the campaign the players' side is spared, so that the next level opens.
void SoakParty::decide() {
    auto fighters = host().scene().all<HealthAI>();
    const Ref<HealthAI> lucky = random_.pick(fighters);
    const bool playersWin = plan_ == LevelPlan::campaignThrough;
    for (const auto& fighter : fighters) {
        const bool spared = !host().shared<SyncData>().isCampaign ? fighter == lucky
                            : playersWin                          ? fighter->isPlayer
                                                                  : fighter->isPlayer == lucky->isPlayer;
        if (!spared && !fighter->dead()) fighter->CmdUpdateHealth(fighter->health);
    }
}

void SoakParty::compare() {
    party_.run(quietSeconds);
    // A survivor may be falling into the sea just now, and the news be on its way.
    const auto agrees = [&](TestGame& game) {
        return &game == absent_ || outcomeOn(game) == outcomeOn(host());
    };
    party_.runUntilAll(agrees, newsSeconds);
    for (TestGame& game : party_.games()) {
        if (agrees(game)) continue;
        ++disagreements;
        fmt::print(stderr, "host:   {}\nclient: {}\n", outcomeOn(host()), outcomeOn(game));
    }
}

/// After the campaign's last level the game itself takes the party home. A walk through the campaign goes on
/// to the next level whether or not the players' side won, for random players fall into the sea now and then.
bool SoakParty::moveOn() {
    UpdateUI& hud = *host().scene().first<UpdateUI>();
    const SyncData& match = host().shared<SyncData>();
    const int levelCount = static_cast<int>(host().shared<ArenaCatalogue>().levels.size());
    if (match.isCampaign && (plan_ == LevelPlan::campaignThrough || hud.won->active()))
        nextCampaignLevel_ = match.chunkID + 1;
    if (turn_ == sessionLength() || std::exchange(homeAfterNextLevel_, false)) {
        hud.BackToHome();
        wentHome_ = true;
    } else if (!match.isCampaign) {
        hud.NextMultiplayerLevel();
    } else if (hud.won->active()) {
        wentHome_ = nextCampaignLevel_ == levelCount;
        hud.NextCampaignLevel();
    } else if (plan_ == LevelPlan::campaignThrough) {
        // The walk goes on from the menu, where the bench may start any level.
        hud.BackToHome();
        wentHome_ = true;
    } else {
        hud.RetryCampaignLevel();
    }
    return expect("the match did not end",
                  [](TestGame& game) { return game.scene().name() == scenes::lobby; });
}

/// Waits until the condition holds for everyone who is present.
bool SoakParty::expect(std::string_view failure, const std::function<bool(TestGame&)>& condition) {
    if (party_.runUntilAll([&](TestGame& game) { return &game == absent_ || condition(game); }, patience))
        return true;
    ++stuckMatches;
    fmt::print(stderr, "{}\n", failure);
    return false;
}

/// For a party that got stuck: who was missing what. Peer 0 is the host.
void SoakParty::tellWhereEachPeerIs(int level) {
    fmt::print(stderr, "at level {}, turn {} of its session:\n", level, turn_);
    int peer = 0;
    for (TestGame& game : party_.games()) {
        fmt::print(stderr, "  peer {}{}: scene {}, own fighter {}, end panel {}\n", peer++,
                   &game == absent_ ? " (away)" : "", game.scene().name(),
                   game.scene().find(objects::localPlayer) ? "there" : "missing",
                   endPanelShows(game) ? "shown" : "hidden");
    }
}

} // namespace tf::bench
