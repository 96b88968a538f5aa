/*
 * Measures how hard the campaign's levels are by playing them many times on several threads. Each
 * chosen level gets one checkLevel job, which looks for one win and one loss while idle, and
 * twenty personPlays jobs with a person's limits. A job builds its own Attempt, plays it to the
 * end and only then reads the outcome from it. The jobs share nothing but the atomic counters in
 * Tally and Record, which campaign reports once all the threads have been joined.
 */
#include "bench/scenarios.h"
#include "bench/scripted_player.h"
#include "combat/harm.h"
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
#include <array>
#include <atomic>
#include <charconv>
#include <functional>
#include <set>
#include <thread>

namespace tf::bench {
namespace {

// Also spaces the seeds of neighbouring levels: level index 3 plays seeds 30 to 39, and its idle
// tries reuse 30 to 32.
constexpr int playedSeeds = 10;
constexpr int idleSeeds = 3;
/// A person's tries at a level, in games of their own.
constexpr int personSeeds = 20;
// Keeps a person's seeds clear of the checks' seeds: level index 3, try 5 gets 1000 + 60 + 5 =
// 1065, while the checks stay below 1000 up to level index 99.
constexpr int personSeedStart = 1000;
// An attempt that reaches the limit with the human and a bot alive is neither a win nor a death.
constexpr float timeLimit = 120;
constexpr int threadCount = 4;
/// A torso sinks this far into the sea before it dies.
constexpr float sinkDepth = 7;
/// Bots this close to the human's torso are on top of it.
constexpr float heapRadius = 8;
/// So many bots on top at once bury a fighter.
constexpr int buryingHeap = 4;

/// One go at a level, from the menu to the last bot's death or the human's.
class Attempt {
public:
    /// `seed` picks the game's own chances.
    Attempt(int levelIndex, int seed)
        : party_(0, TestGame::Content::tumblefire,
                 [=](TestGame& peer) { peer.game().random() = Random(seed); }),
          level_(game().shared<ArenaCatalogue>().levels.at(levelIndex)), seed_(seed) {
        const bool connected = party_.connect();
        // The level's settings have to be in the shared match data before startMatch is called
        // below.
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
        // Can only be taken once the local player exists, which the wait above makes sure of.
        human_ = game().scene().find(objects::localPlayer)->get<HealthAI>();
        party_.step(2);
    }

    bool playerWins(PlayerLimits limits) {
        ScriptedPlayer player(game(), seed_, limits);
        playOut([&] { player.play(); });
        // Both halves are needed: running out of time leaves bots alive, and dying in the same
        // frame as the last bot is no win.
        return !human_->dead() && livingBots() == 0;
    }

    /// A kill zone's doing does not count.
    bool botsKillIdler() {
        playOut([] {});
        // Judged by how far below zero the health ended: a drop to minus half of KillPlayer's
        // damage or lower is put down to a kill zone.
        return human_->dead() && human_->health > -KillPlayer().damage / 2;
    }

    int escapedBodies() const { return static_cast<int>(escaped_.size()); }
    /// What killed the human, if anything did.
    std::optional<Harm> death() const {
        if (!human_->dead()) return {};
        // A death without a recorded cause is reported with the harm of a default DeathCause.
        return human_->harms.cause().value_or(DeathCause{}).harm;
    }
    /// The most bots that were on top of the human at once.
    int largestHeap() const { return largestHeap_; }
    bool humanDied() const { return human_->dead(); }

private:
    TestGame& game() { return party_.host(); }

    // The condition given to runUntil does the work as well as the test: it notes escapes and
    // heaps, lets the player act, and then checks whether the fight is over.
    void playOut(const std::function<void()>& input) {
        party_.runUntil(
            [&] {
                noteEscapes();
                noteHeap();
                input();
                return human_->dead() || livingBots() == 0;
            },
            timeLimit);
    }

    // This is also zero while no bot exists, which would end playOut at its first check, so the
    // bots must be there before play starts.
    long livingBots() {
        return std::ranges::count_if(game().scene().all<HealthAI>(),
                                     [this](const auto& body) { return body != human_ && !body->dead(); });
    }

    void noteHeap() {
        const Vec3 torso = human_->object().position();
        const auto onTop = std::ranges::count_if(game().scene().all<HealthAI>(), [&](const auto& body) {
            return body != human_ && !body->dead() &&
                   glm::distance(body->object().position(), torso) < heapRadius;
        });
        largestHeap_ = std::max(largestHeap_, static_cast<int>(onTop));
    }

    void noteEscapes() {
        game().scene().forEachRunning<HealthAI>([this](const HealthAI& body) {
            // The insertion comes last, so only escaped bodies enter the set, and its result
            // limits the message to one for each body.
            if (!body.dead() && hasEscaped(body.object().position()) && escaped_.insert(&body).second)
                fmt::print(stderr, "{}, seed {}: a body escaped at ({:.0f}, {:.0f})\n", level_.name, seed_,
                           body.object().position().x, body.object().position().y);
        });
    }

    bool hasEscaped(Vec3 torso) {
        constexpr float pinPoint = 0.01f;
        // The lower edge is moved down by sinkDepth, so a body still sinking in the sea has not
        // escaped: with a floor at 0, heights down to -7 are allowed.
        const Rect allowed{level_.interior.min - Vec2{0, sinkDepth}, level_.interior.max};
        return !allowed.contains(torso) ||
               !game().game().physics().overlapSphere(torso, pinPoint, layers::groundMask).empty();
    }

    Party party_;
    // Initialised through party_, so it has to stay declared after it.
    const Level& level_;
    int seed_;
    Ref<HealthAI> human_;
    std::set<const HealthAI*> escaped_;
    int largestHeap_ = 0;
};

struct Tally {
    std::atomic<int> won = 0;
    std::atomic<int> lostIdle = 0;
    std::atomic<int> escaped = 0;
};

/// The ways a run can end, as the defeat panel tells them.
constexpr Harm harms[] = {Harm::bot, Harm::player, Harm::spikes, Harm::lava, Harm::sea, Harm::fallingGround};

/// Into the lava or the sea, by the player's own step or the ground's giving way.
bool isFall(Harm harm) {
    return harm == Harm::lava || harm == Harm::sea || harm == Harm::fallingGround;
}

std::string_view nameOf(Harm harm) {
    switch (harm) {
    case Harm::bot: return "bots";
    case Harm::player: return "players";
    case Harm::spikes: return "spikes";
    case Harm::lava: return "lava";
    case Harm::sea: return "sea";
    case Harm::fallingGround: return "falling ground";
    }
    return {};
}

/// How a person fared at one level.
struct Record {
    std::atomic<int> won = 0;
    std::atomic<int> died = 0;
    // The sum of each try's largest heap, divided by personSeeds when reported.
    std::atomic<int> heaps = 0;
    std::atomic<int> buried = 0;
    // Runs parallel to harms, so deaths[3] counts lava.
    std::array<std::atomic<int>, std::size(harms)> deaths{};

    int fallDeaths() const {
        int falls = 0;
        for (std::size_t i = 0; i < std::size(harms); ++i) falls += isFall(harms[i]) ? deaths[i].load() : 0;
        return falls;
    }
};

/// Tries one seed after another until the outcome comes about.
bool comesAbout(const std::function<bool(Attempt&)>& outcome, int level, int seeds, Tally& tally) {
    for (int seed = 0; seed < seeds; ++seed) {
        Attempt attempt(level, level * playedSeeds + seed);
        const bool happened = outcome(attempt);
        // Added before the early return, so the successful try's escapes count too.
        tally.escaped += attempt.escapedBodies();
        if (happened) return true;
    }
    return false;
}

void checkLevel(int level, Tally& tally) {
    const bool won =
        comesAbout([](Attempt& attempt) { return attempt.playerWins({}); }, level, playedSeeds, tally);
    const bool lostIdle = comesAbout(&Attempt::botsKillIdler, level, idleSeeds, tally);
    tally.won += won;
    tally.lostIdle += lostIdle;
    if (!won) fmt::print(stderr, "level {} was never won\n", level + 1);
    if (!lostIdle) fmt::print(stderr, "level {} spares an idle player\n", level + 1);
}

void personPlays(int level, int seed, Record& record, Tally& tally) {
    Attempt attempt(level, personSeedStart + level * personSeeds + seed);
    // Has to come first, because it plays the level; the lines below only read what happened.
    record.won += attempt.playerWins(aPerson);
    record.died += attempt.humanDied();
    if (const auto harm = attempt.death())
        ++record.deaths[std::ranges::find(harms, *harm) - std::begin(harms)];
    record.heaps += attempt.largestHeap();
    record.buried += attempt.largestHeap() >= buryingHeap;
    tally.escaped += attempt.escapedBodies();
}

/// The levels named on the command line, as a range of numbers from 1, or else all of them.
std::vector<int> chosenLevels(std::span<char* const> arguments, int levelCount) {
    const auto number = [&](std::size_t i, int fallback) {
        if (i >= arguments.size()) return fallback;
        const std::string_view text = arguments[i];
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number within range, so "12x" and "0" are both refused.
        if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > levelCount)
            throw std::runtime_error(fmt::format("no level {}", text));
        return value;
    };
    const int first = number(0, 1);
    // No argument means every level, one means just that level, and "5 8" gives the indices 4 to
    // 7.
    const int last = number(1, arguments.empty() ? levelCount : first);
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level - 1);
    return levels;
}

void runSideBySide(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands out each index once, so a thread that finishes early simply
        // takes the next job. An exception that leaves a job ends the whole program, as nothing in
        // the thread catches it.
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threadCount; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
}

// Gives text such as "3 bots, 2 lava", in the order of harms and without causes that never
// occurred.
std::string deathsByCause(const Record& record) {
    std::string causes;
    for (std::size_t i = 0; i < std::size(harms); ++i)
        if (record.deaths[i] > 0)
            causes +=
                fmt::format("{}{} {}", causes.empty() ? "" : ", ", record.deaths[i].load(), nameOf(harms[i]));
    return causes.empty() ? "none" : causes;
}

/// Of the deaths on the hard levels, the share that were falls rather than fights.
void reportFallShare(const std::vector<int>& levels, const std::vector<Record>& records) {
    // An index from 0, so the hard levels begin with the one printed as level 11.
    constexpr int firstHardLevel = 10;
    int deaths = 0, falls = 0;
    for (const int level : levels) {
        if (level < firstHardLevel) continue;
        deaths += records[level].died;
        falls += records[level].fallDeaths();
    }
    // Without a death there is no share to give, and the division would be by zero.
    if (deaths > 0) report("human_fall_death_share", static_cast<double>(falls) / deaths);
}

void reportPersonRates(const std::vector<int>& levels, const std::vector<Record>& records) {
    std::vector<double> rates;
    for (const int level : levels) {
        const Record& record = records[level];
        // Tries that ran out of time stay in the divisor, so they lower the rate as deaths do.
        rates.push_back(static_cast<double>(record.won) / personSeeds);
        fmt::print(
            stderr,
            "level {}: a person won {} of {} and died {} times ({}); at most {:.1f} bots on top of it, "
            "{} or more in {} tries\n",
            level + 1, record.won.load(), personSeeds, record.died.load(), deathsByCause(record),
            static_cast<double>(record.heaps) / personSeeds, buryingHeap, record.buried.load());
    }
    double rise = 0;
    // The largest gain from one chosen level to the next: rates of 0.9, 0.6 and 0.75 give 0.15,
    // and rates that never climb give 0.
    for (std::size_t i = 1; i < rates.size(); ++i) rise = std::max(rise, rates[i] - rates[i - 1]);
    report("human_win_rate_first", rates.front());
    report("human_win_rate_last", rates.back());
    report("human_win_rate_min", *std::ranges::min_element(rates));
    report("human_win_rate_rise", rise);
}

} // namespace

void campaign(std::span<char* const> arguments) {
    const auto levelCount = static_cast<int>(std::ssize(TestGame().shared<ArenaCatalogue>().levels));
    const std::vector<int> levels = chosenLevels(arguments, levelCount);
    Tally tally;
    // Sized for every level, chosen or not, because records are looked up by level index. The size
    // is fixed here, since atomics can be neither copied nor moved.
    std::vector<Record> records(levelCount);
    // The longest jobs go first, so that no thread is left with a long one at the end.
    std::vector<std::function<void()>> jobs;
    for (const int level : levels) jobs.emplace_back([&, level] { checkLevel(level, tally); });
    // Level and seed are captured by value because they change with the loops; the tally and
    // records are captured by reference and outlive the jobs, as runSideBySide joins its threads
    // before returning.
    for (const int level : levels)
        for (int seed = 0; seed < personSeeds; ++seed)
            jobs.emplace_back([&, level, seed] { personPlays(level, seed, records[level], tally); });
    runSideBySide(jobs);

    report("levels_won", tally.won);
    report("levels_lost_idle", tally.lostIdle);
    report("escaped_bodies", tally.escaped);
    reportPersonRates(levels, records);
    reportFallShare(levels, records);
}

} // namespace tf::bench
