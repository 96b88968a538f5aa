// A second game on a folder whose lock, or the folder itself, a careless hand has removed; and a game that
// takes the saving over from another.

#include "bench/save_hazards.h"
#include "engine/core/random.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tf::bench {
namespace {

namespace fs = std::filesystem;

constexpr int roundsPerHazard = 5;
constexpr int takeoverRounds = 10;
constexpr int framesBetweenPurchases = 3;
/// Long enough for a game that waits to take the folder over, and for the last changes to be saved.

using Hazard = std::function<void(const fs::path& folder)>;

/// The lock deleted, the lock replaced by a folder, and the whole folder deleted.
const Hazard hazards[] = {
    [](const fs::path& folder) { fs::remove(folder / "preferences.json.lock"); },
    [](const fs::path& folder) {
        fs::remove(folder / "preferences.json.lock");
        fs::create_directory(folder / "preferences.json.lock");
    },
    [](const fs::path& folder) { fs::remove_all(folder); },
};

/// Both games buy in turns; returns what either showed as bought.
std::vector<const ShopItem*> shopInTurns(TestGame& first, TestGame& second, const Wares& wares,
                                         Random& random) {
    std::vector<const ShopItem*> shown;
    for (const ShopItem* item : wares) {
        TestGame& buyer = random.oneIn(2) ? first : second;
        if (buy(buyer, *item)) shown.push_back(item);
        first.step(framesBetweenPurchases);
        second.step(framesBetweenPurchases);
    }
    return shown;
}

} // namespace

int lostWithLockRemoved(const Wares& wares) {
    Random random(5);
    int lost = 0;
    for (const Hazard& harm : hazards) {
        for (int round = 0; round < roundsPerHazard; ++round) {
            const TempFolder folder;
            giveFortune(folder.path());
            std::vector<const ShopItem*> shown;
            {
                std::optional<TestGame> first;
                first.emplace(TestGame::Content::tumblefire, setupOn(folder.path(), 1));
                first->step(2);
                harm(folder.path());
                TestGame second(TestGame::Content::tumblefire, setupOn(folder.path(), 2));
                second.step(2);
                shown = shopInTurns(*first, second, wares, random);
                first->step(settlingFrames);
                second.step(settlingFrames);
                first.reset();
                second.step(settlingFrames);
            }
            const auto stored = storedIn(folder.path()).value_or(Preferences::Values{});
            lost += static_cast<int>(
                std::ranges::count_if(shown, [&](const ShopItem* item) { return !owns(stored, *item); }));
        }
    }
    return lost;
}

int staleAfterTakeover(const Wares& wares) {
    Random random(6);
    int stale = 0;
    for (int round = 0; round < takeoverRounds; ++round) {
        const TempFolder folder;
        giveFortune(folder.path());
        std::optional<TestGame> first;
        first.emplace(TestGame::Content::tumblefire, setupOn(folder.path(), 1));
        first->step(2);
        TestGame second(TestGame::Content::tumblefire, setupOn(folder.path(), 2));
        second.step(2);
        for (const ShopItem* item : wares)
            if (random.oneIn(2)) buy(*first, *item);
        first.reset();
        second.step(settlingFrames);
        stale += walletOf(second) != std::to_string(countersIn(storedIn(folder.path()).value()));
    }
    return stale;
}

} // namespace tf::bench
