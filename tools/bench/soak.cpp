#include "bench/random_player.h"
#include "bench/scenarios.h"
#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/text.h"
#include "frontend/update_ui.h"
#include "match/get_winner_name.h"
#include "match/level_start.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/party.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace tf::bench {
namespace {

constexpr int clients = 3;
constexpr int levelChanges = 50;
constexpr int memoryBaselineLevel = 10;
/// With drawing, resident memory is measured as a player has it: after the first level, and at the end.
constexpr int drawnLevelChanges = 30;
constexpr int drawnBaselineLevel = 1;
/// The party goes home that often, where a leaver rejoins, and swaps campaign and free-for-all.
constexpr int levelsPerSession = 5;
constexpr int leavingLevel = 2;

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

double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double bytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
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

class Soak final {
public:
    int stuckMatches = 0;
    int disagreements = 0;

    /// `drawn`: the first client draws every frame, as a player's screen does.
    explicit Soak(bool drawn) : drawn_(drawn) {
        party_.connect(true);
        for (TestGame& game : party_.games()) players_.emplace_back(game, players_.size() + 1, true);
    }

    /// False if the party is in no state to go on.
    bool playLevel(int level) {
        const int turn = level % levelsPerSession;
        if (turn == 0) beginSession(level / levelsPerSession);
        if (!expect("a level change lost a player", [](TestGame& game) {
                return game.scene().find(objects::localPlayer) && !endPanelShows(game);
            })) {
            tellWhereEachPeerIs(level);
            return false;
        }
        play(playFrames / 2);
        if (turn == leavingLevel) leave(party_.client(level % clients));
        play(playFrames / 2);
        decide();
        expect("a decided match opened no panel", endPanelShows);
        compare();
        return moveOn(turn == levelsPerSession - 1);
    }

private:
    void beginSession(int session) {
        const bool badLine = session % 4 >= 2;
        for (UdpRelay& relay : party_.relays()) {
            relay.delay = badLine ? addedDelayEachWay : 0.0f;
            relay.loss = badLine ? packetLoss : 0.0f;
        }
        if (absent_) rejoin(*std::exchange(absent_, nullptr));
        expect("the party did not gather",
               [](TestGame& game) { return game.scene().find(objects::localLobbyConnection).get(); });

        const auto levels = host().scene().all<StartCampaignLevel>();
        if (session % 2 == 0) return host().scene().first<MultiplayerStart>()->StartLevel();
        levels.at(levels.size() - 1 - static_cast<std::size_t>(session))->StartLevel();
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (RandomPlayer& player : players_) player.play();
            party_.step();
            if (drawn_) party_.client(0).renderer().capture();
        }
    }

    void leave(TestGame& client) {
        networkOf(client).stop();
        absent_ = &client;
        absentPort_ = networkOf(client).port;
    }

    void rejoin(TestGame& client) {
        party_.runUntil([&] { return networkOf(host()).serverRunning(); });
        networkOf(client).port = absentPort_;
        networkOf(client).startClient();
    }

    /// Random play seldom ends a match, so the host finishes off all but one fighter, or one side.
    void decide() {
        auto fighters = host().scene().all<HealthAI>();
        const Ref<HealthAI> lucky = random_.pick(fighters);
        for (const auto& fighter : fighters) {
            const bool spared = host().shared<SyncData>().isCampaign ? fighter->isPlayer == lucky->isPlayer
                                                                     : fighter == lucky;
            if (!spared && !fighter->dead()) fighter->CmdUpdateHealth(fighter->health);
        }
    }

    void compare() {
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

    bool moveOn(bool home) {
        UpdateUI& hud = *host().scene().first<UpdateUI>();
        if (home) {
            hud.BackToHome();
        } else if (!host().shared<SyncData>().isCampaign) {
            hud.NextMultiplayerLevel();
        } else {
            hud.won->active() ? hud.NextCampaignLevel() : hud.RetryCampaignLevel();
        }
        return expect("the match did not end",
                      [](TestGame& game) { return game.scene().name() == scenes::lobby; });
    }

    /// Waits until the condition holds for everyone who is present.
    bool expect(std::string_view failure, const std::function<bool(TestGame&)>& condition) {
        if (party_.runUntilAll([&](TestGame& game) { return &game == absent_ || condition(game); }, patience))
            return true;
        ++stuckMatches;
        fmt::print(stderr, "{}\n", failure);
        return false;
    }

    /// For a party that got stuck: who was missing what. Peer 0 is the host.
    void tellWhereEachPeerIs(int level) {
        fmt::print(stderr, "at level {}, turn {} of its session:\n", level, level % levelsPerSession);
        int peer = 0;
        for (TestGame& game : party_.games()) {
            fmt::print(stderr, "  peer {}{}: scene {}, own fighter {}, end panel {}\n", peer++,
                       &game == absent_ ? " (away)" : "", game.scene().name(),
                       game.scene().find(objects::localPlayer) ? "there" : "missing",
                       endPanelShows(game) ? "shown" : "hidden");
        }
    }

    TestGame& host() { return party_.host(); }

    bool drawn_;
    Party party_{clients};
    std::vector<RandomPlayer> players_;
    TestGame* absent_ = nullptr;
    std::uint16_t absentPort_ = 0;
    Random random_{1};
};

} // namespace

void soak() {
    int errors = 0;
    const log::Redirect countErrors([&](log::Level level, std::string_view line) {
        if (level != log::Level::error) return;
        ++errors;
        fmt::print(stderr, "error: {}\n", line);
    });

    Soak soak(false);
    int played = 0;
    double baseline = bytesInUse();
    while (played < levelChanges && soak.playLevel(played)) {
        if (++played == memoryBaselineLevel) baseline = bytesInUse();
    }
    report("level_changes", played);
    report("engine_errors", errors);
    report("stuck_matches", soak.stuckMatches);
    report("disagreements", soak.disagreements);
    report("memory_growth_percent", (bytesInUse() / baseline - 1.0) * 100.0);
}

void soakDrawn() {
    Soak soak(true);
    int played = 0;
    double baseline = residentBytes();
    while (played < drawnLevelChanges && soak.playLevel(played)) {
        if (++played == drawnBaselineLevel) baseline = residentBytes();
        // Tells a leak (the heap grows) from memory that is freed but kept (only the resident size grows).
        fmt::print(stderr, "after level {}: resident {:.1f} MB, heap in use {:.1f} MB\n", played,
                   residentBytes() / 1e6, bytesInUse() / 1e6);
    }
    report("level_changes", played);
    report("stuck_matches", soak.stuckMatches);
    report("rss_after_first_level_mb", baseline / 1e6);
    report("rss_at_end_mb", residentBytes() / 1e6);
    report("rss_growth_percent", (residentBytes() / baseline - 1.0) * 100.0);
}

} // namespace tf::bench
