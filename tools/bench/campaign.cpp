#include "bench/scenarios.h"
#include "bench/scripted_player.h"
#include "combat/hazards.h"
#include "combat/health_ai.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/party.h"
#include "world/arena_catalogue.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace tf::bench {
namespace {

constexpr int playedSeeds = 10;
constexpr int idleSeeds = 3;
constexpr float timeLimit = 120;
constexpr int threadCount = 3;
/// A torso sinks this far into the sea before it dies.
constexpr float sinkDepth = 7;

/// One go at a level, from the menu to the last bot's death or the human's.
class Attempt {
public:
    Attempt(int levelIndex, int seed)
        : party_(0, TestGame::Content::tumblefire,
                 [=](TestGame& peer) { peer.game().random() = Random(levelIndex * playedSeeds + seed); }),
          level_(game().shared<ArenaCatalogue>().levels.at(levelIndex)), seed_(seed) {
        const bool connected = party_.connect();
        SyncData& match = game().shared<SyncData>();
        match.isCampaign = true;
        match.chunkID = levelIndex;
        match.numPlayers = level_.numBots;
        match.health = level_.health;
        match.botHealth = level_.botHealth;
        match.gameMode = level_.gameMode;
        const auto arrived = [this] { return static_cast<bool>(game().scene().find(objects::localPlayer)); };
        if (!connected || !party_.startMatch() || !party_.runUntil(arrived))
            throw std::runtime_error("the level did not start");
        human_ = game().scene().find(objects::localPlayer)->get<HealthAI>();
        party_.step(2);
    }

    bool scriptWins() {
        ScriptedPlayer player(game(), seed_);
        playOut([&] { player.play(); });
        return !human_->dead() && livingBots() == 0;
    }

    /// A kill zone's doing does not count.
    bool botsKillIdler() {
        playOut([] {});
        return human_->dead() && human_->health > -KillPlayer().damage / 2;
    }

    int escapedBodies() const { return static_cast<int>(escaped_.size()); }

private:
    TestGame& game() { return party_.host(); }

    void playOut(const std::function<void()>& input) {
        party_.runUntil(
            [&] {
                noteEscapes();
                input();
                return human_->dead() || livingBots() == 0;
            },
            timeLimit);
    }

    long livingBots() {
        return std::ranges::count_if(game().scene().all<HealthAI>(),
                                     [this](const auto& body) { return body != human_ && !body->dead(); });
    }

    void noteEscapes() {
        game().scene().forEachRunning<HealthAI>([this](const HealthAI& body) {
            if (!body.dead() && hasEscaped(body.object().position()) && escaped_.insert(&body).second)
                fmt::print(stderr, "{}, seed {}: a body escaped at ({:.0f}, {:.0f})\n", level_.name, seed_,
                           body.object().position().x, body.object().position().y);
        });
    }

    bool hasEscaped(Vec3 torso) {
        constexpr float pinPoint = 0.01f;
        const Rect allowed{level_.interior.min - Vec2{0, sinkDepth}, level_.interior.max};
        return !allowed.contains(torso) ||
               !game().game().physics().overlapSphere(torso, pinPoint, layers::groundMask).empty();
    }

    Party party_;
    const Level& level_;
    int seed_;
    Ref<HealthAI> human_;
    std::set<const HealthAI*> escaped_;
};

struct Tally {
    std::atomic<int> won = 0;
    std::atomic<int> lostIdle = 0;
    std::atomic<int> escaped = 0;
};

/// Tries one seed after another until the outcome comes about.
bool comesAbout(bool (Attempt::*outcome)(), int level, int seeds, Tally& tally) {
    for (int seed = 0; seed < seeds; ++seed) {
        Attempt attempt(level, seed);
        const bool happened = (attempt.*outcome)();
        tally.escaped += attempt.escapedBodies();
        if (happened) return true;
    }
    return false;
}

void measureLevel(int level, Tally& tally) {
    const bool won = comesAbout(&Attempt::scriptWins, level, playedSeeds, tally);
    const bool lostIdle = comesAbout(&Attempt::botsKillIdler, level, idleSeeds, tally);
    tally.won += won;
    tally.lostIdle += lostIdle;
    if (!won) fmt::print(stderr, "level {} was never won\n", level + 1);
    if (!lostIdle) fmt::print(stderr, "level {} spares an idle player\n", level + 1);
}

} // namespace

void campaign() {
    const auto levelCount = std::ssize(TestGame().shared<ArenaCatalogue>().levels);
    Tally tally;
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int level = next++; level < levelCount; level = next++) measureLevel(level, tally);
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threadCount; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    report("levels_won", tally.won);
    report("levels_lost_idle", tally.lostIdle);
    report("escaped_bodies", tally.escaped);
}

} // namespace tf::bench
