// Files that a newer version has written, and clocks that a player moves.

#include "bench/save_hazards.h"
#include "engine/core/random.h"
#include "engine/services/files.h"
#include "frontend/counters.h"
#include "shared/pref_keys.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tf::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int fileCount = 50;
constexpr int clockMoves = 20;
constexpr int greetingFrames = 30;
constexpr std::time_t day = 24 * 60 * 60;
/// Noon, so that no time zone moves the day.
constexpr std::time_t firstDay = 20'000 * day + day / 2;
/// The clock is set up to this many days either way of the true date, which moves on now and then.
constexpr int farthestMove = 3;
constexpr int movesPerTrueDay = 5;

/// One value of each kind that JSON has: some this version stores, some it does not.
Json valueOfKind(int kind, Random& random) {
    switch (kind) {
    case 0: return random.oneIn(2);
    case 1: return nullptr;
    case 2: return Json{{"seen", random.range(0, 100)}, {"tags", Json::array({"a", "b"})}};
    case 3: return Json::array({1, "two", 3.5});
    case 4: return std::int64_t{1} << random.range(31, 62);
    case 5: return -1e300;
    case 6: return "newer";
    case 7: return random.range(-1000, 1000);
    default: return 0.25;
    }
}
constexpr int kindCount = 9;

Json read(const fs::path& file) {
    return Json::parse(readFile(file).value_or(""), nullptr, false);
}

/// Adds a key of every kind to the file, and makes the backup alike, as a newer version's save would.
Json addNewerKeys(const fs::path& file, Random& random) {
    Json added = Json::object();
    for (int kind = 0; kind < kindCount; ++kind)
        added["newer " + std::to_string(kind)] = valueOfKind(kind, random);
    Json contents = read(file);
    contents.update(added);
    replaceFile(file, contents.dump(2) + "\n");
    replaceFile(fs::path(file) += ".backup", contents.dump(2) + "\n");
    return added;
}

} // namespace

NewerFiles newerFiles(const Wares& wares) {
    Random random(3);
    NewerFiles tally;
    for (int round = 0; round < fileCount; ++round) {
        const TempFolder folder;
        const Preferences::Values before = shopAtRandom(folder.path(), wares, random, 3);
        const Json added = addNewerKeys(folder / "preferences.json", random);
        {
            TestGame game = startOn(folder.path());
            game.step(2);
            tally.lost += lostFrom(before, game.game().prefs(), wares);
            for (const ShopItem* item : wares) buy(game, *item);
            game.step(settlingFrames);
        }
        const Json saved = read(folder / "preferences.json");
        for (const auto& [key, value] : added.items())
            tally.dropped += !saved.is_object() || !saved.contains(key) || saved[key] != value;
    }
    return tally;
}

int paidByClock() {
    Random random(4);
    const TempFolder folder;
    std::time_t now = firstDay;
    const auto launch = [&] {
        TestGame game(TestGame::Content::tumblefire, setupOn(folder.path(), 1, [&] { return now; }));
        game.step(greetingFrames);
    };
    launch();
    launch(); // The day's reward, which is due.
    std::time_t trueDate = firstDay;
    std::time_t latest = firstDay;
    int extra = 0;
    for (int move = 0; move < clockMoves; ++move) {
        if (move % movesPerTrueDay == movesPerTrueDay - 1) trueDate += day;
        now = trueDate + random.range(-farthestMove, farthestMove + 1) * day;
        const int before = countersIn(storedIn(folder.path()).value());
        launch();
        const int paid = (countersIn(storedIn(folder.path()).value()) - before) / rewardCounters;
        const int due = now / day > latest / day ? 1 : 0;
        latest = std::max(latest, now);
        extra += std::max(0, paid - due);
    }
    return extra;
}

} // namespace tf::bench
