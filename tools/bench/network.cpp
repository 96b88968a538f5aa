#include "engine/net/network.h"

#include "bench/random_player.h"
#include "bench/scenarios.h"
#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/net/network_identity.h"
#include "engine/scene/game_object.h"
#include "shared/sync_data.h"
#include "support/cheats.h"
#include "support/party.h"
#include "support/test_match.h"

#include <glm/geometric.hpp>

#include <map>
#include <ranges>

namespace tf::bench {
namespace {

constexpr int clients = 3;
constexpr float lossSeconds = 60.0f;
constexpr float lossShare = 0.2f;
constexpr std::array cutSeconds{3.0f, 8.0f, 12.0f};
constexpr float playBetweenFaults = 5.0f;
constexpr int damagedCopies = 10'000;
constexpr float damagedSeconds = 10.0f;
constexpr float quietSeconds = 4.0f;
constexpr float newsSeconds = 4.0f;
/// The pull that keeps copies of a body together cannot drag one that rests on the ground all the way, so
/// resting copies may lie a little apart: up to a fifth of a fighter's height.
constexpr float placeTolerance = 2.0f;
constexpr float healthTolerance = 100.0f;
constexpr float hostLossPatience = 60.0f;
/// A client held to three frames a second, as on a machine under a heavy load.
constexpr int slowFrameEvery = 20;
/// The dead host's old datagrams reach one client twenty times a second.
constexpr int framesBetweenReplays = 3;
constexpr int healthForTheWholeFight = 1'000'000;

/// A host and three clients in a free-for-all, each client on a line of its own that can be spoiled.
class Ordeal final {
public:
    int disagreements = 0;

    Ordeal() {
        if (!party_.connect(true)) throw std::runtime_error("the party did not gather");
        party_.host().shared<SyncData>().health = healthForTheWholeFight;
        if (!party_.startMatch()) throw std::runtime_error("the match did not start");
        for (TestGame& game : party_.games()) players_.emplace_back(game, players_.size() + 1, true);
        play(playBetweenFaults);
    }

    int lossOnOneLine() {
        relay(0).loss = lossShare;
        play(lossSeconds);
        relay(0).loss = 0.0f;
        return settle();
    }

    int cuts() {
        int drops = 0;
        for (const float seconds : cutSeconds) {
            relay(1).cut = true;
            play(seconds);
            relay(1).cut = false;
            drops += settle();
        }
        return drops;
    }

    int damagedDatagrams() {
        const int frames = static_cast<int>(damagedSeconds / TestGame::frameLength);
        const int perRelayAndFrame = damagedCopies / frames / clients;
        for (int frame = 0; frame < frames; ++frame) {
            for (UdpRelay& line : party_.relays()) line.sendDamagedCopies(perRelayAndFrame);
            play(TestGame::frameLength);
        }
        return settle();
    }

    /// Seconds until each client says that the host is lost.
    struct HostLoss {
        double plain = hostLossPatience;
        double withReplays = hostLossPatience;
        double slowPeer = hostLossPatience;
    };

    /// Every line falls silent at once, as when the host's machine dies. The first client hears nothing
    /// more; the second is sent the host's old datagrams again; the third runs at three frames a second.
    HostLoss hostLoss() {
        if (!std::ranges::all_of(party_.games() | std::views::drop(1), connected))
            throw std::runtime_error("a client is missing to notice");
        for (UdpRelay& line : party_.relays()) line.cut = true;
        TestGame& slow = party_.client(2);
        HostLoss noticed;
        const int lastFrame = static_cast<int>(hostLossPatience / TestGame::frameLength);
        for (int frame = 1; frame <= lastFrame; ++frame) {
            if (frame % framesBetweenReplays == 0) relay(1).replayToClient();
            for (TestGame& game : party_.games()) {
                if (&game != &slow) game.step();
            }
            if (frame % slowFrameEvery == 0) slow.stepSlowly(slowFrameEvery * TestGame::frameLength);
            for (UdpRelay& line : party_.relays()) line.step(TestGame::frameLength);
            const double seconds = frame * TestGame::frameLength;
            const auto note = [&](TestGame& client, double& when) {
                if (when == hostLossPatience && !client.game().network().active()) when = seconds;
            };
            note(party_.client(0), noticed.plain);
            note(party_.client(1), noticed.withReplays);
            note(slow, noticed.slowPeer);
            if (std::ranges::none_of(party_.games() | std::views::drop(1), connected)) break;
        }
        return noticed;
    }

private:
    static bool connected(TestGame& game) { return game.game().network().clientConnected(); }

    UdpRelay& relay(int index) { return *std::next(party_.relays().begin(), index); }

    void play(float seconds) {
        for (const double end = now() + seconds; now() < end;) {
            for (RandomPlayer& player : players_) player.play();
            party_.step();
        }
    }

    double now() { return party_.host().game().clock().now(); }

    /// Lets play go on, then stops it and counts who has been lost since the last time and who disagrees.
    int settle() {
        play(playBetweenFaults);
        for (RandomPlayer& player : players_) player.rest();
        party_.run(quietSeconds);
        // Whoever was dropped is counted as that, and not again for seeing another match.
        const auto agrees = [&](TestGame& game) { return !connected(game) || agreesWithHost(game); };
        party_.runUntilAll(agrees, newsSeconds);
        for (TestGame& game : party_.games()) disagreements += agrees(game) ? 0 : 1;

        const auto present = std::ranges::count_if(party_.games() | std::views::drop(1), connected);
        const int hostCount = party_.host().game().network().connectionCount() - 1;
        const int drops = clients - std::min(static_cast<int>(present), hostCount) - dropped_;
        dropped_ += drops;
        return drops;
    }

    /// Health may still be falling in a fire, and a peer may be a step behind with that.
    struct Fighter {
        Vec3 place;
        float health;
        bool dead;
        std::vector<int> weapons;
    };

    static std::map<NetId, Fighter> fightersOn(TestGame& game) {
        std::map<NetId, Fighter> fighters;
        for (const auto& fighter : game.scene().all<HealthAI>()) {
            Fighter& entry = fighters[fighter->object().get<NetworkIdentity>()->netId()];
            entry = {fighter->object().position(), fighter->health, fighter->deaded, {}};
            for (const Item* item : fighter->object().get<RefrenceKeeperAI>()->weaponInventory)
                entry.weapons.push_back(item->id);
        }
        return fighters;
    }

    bool agreesWithHost(TestGame& game) {
        const auto original = fightersOn(party_.host());
        const auto copies = fightersOn(game);
        if (copies.size() != original.size()) return false;
        return std::ranges::all_of(copies, [&](const auto& entry) {
            const auto found = original.find(entry.first);
            if (found == original.end()) return false;
            const Fighter& copy = entry.second;
            const Fighter& truth = found->second;
            return glm::distance(copy.place, truth.place) <= placeTolerance &&
                   std::abs(copy.health - truth.health) <= healthTolerance && copy.dead == truth.dead &&
                   copy.weapons == truth.weapons;
        });
    }

    Party party_{clients};
    std::vector<RandomPlayer> players_;
    int dropped_ = 0;
};

} // namespace

void network() {
    {
        TestMatch quiet({.clients = 2});
        report("cheats_accepted", cheatsAccepted(quiet));
    }
    Ordeal ordeal;
    report("drops_under_loss", ordeal.lossOnOneLine());
    report("drops_after_cuts", ordeal.cuts());
    report("drops_from_damaged", ordeal.damagedDatagrams());
    report("disagreements", ordeal.disagreements);
    const auto noticed = ordeal.hostLoss();
    report("host_loss_noticed_s", noticed.plain);
    report("host_loss_noticed_with_replays_s", noticed.withReplays);
    report("slow_peer_loss_noticed_s", noticed.slowPeer);
}

} // namespace tf::bench
