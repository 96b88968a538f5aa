#include "frontend/store_manager.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "frontend/counters.h"
#include "frontend/energy.h"
#include "frontend/panels.h"
#include "frontend/player_identity.h"
#include "shared/names.h"
#include "shared/sync_data.h"

#include <fmt/chrono.h>

namespace tf {
namespace {

constexpr std::string_view openCountKey = "openCount";
constexpr std::string_view lastDateKey = "lastOpenDate";

std::string longDate(std::time_t moment) {
    return fmt::format("{:%A, %d %B %Y}", fmt::localtime(moment));
}

} // namespace

/// On the way from one level to the next the menu is hidden, and a reward would go unseen.
void StoreManager::awake() {
    const auto& record = shared<SyncData>();
    if ((record.reconnect || record.reconnectServer) && !record.backToHome) setEnabled(false);
}

/// At the end of the frame, when the fighter has its stored colour and the balance exists.
Routine StoreManager::greet() {
    co_await endOfFrame();
    const std::string today = longDate(game().calendar());
    if (!prefs().has(openCountKey)) {
        wear(game(), *random().pick(shopItems));
    } else if (prefs().getString(lastDateKey) != today) {
        // The reward waits for the game that saves, which the player is told of already.
        if (!prefs().inUseElsewhere()) giveDailyReward(today);
        co_return;
    } else {
        prefs().setString(lastDateKey, today);
    }
    prefs().add(openCountKey, 1);
}

/// The day is only marked as rewarded together with the reward, so that one that cannot be saved waits.
void StoreManager::giveDailyReward(const std::string& today) {
    static_assert(rewardCounters == 125, "the greeting names the amount");
    const bool stored = changeBalance(*this, rewardCounters, [&] {
        refillEnergy(game());
        prefs().setString(lastDateKey, today);
        prefs().add(openCountKey, 1);
    });
    if (!stored) {
        return showMessage(
            scene(), "Reward Waiting!",
            fmt::format("Your daily {} counters could not be saved{} They wait for you until they can be.",
                        rewardCounters, becauseUnsaved(*this)));
    }
    openDialog(scene().instantiate(message, *scene().find(objects::menuCanvas)), "Daily Counters!",
               "Thanks for logging in! Here is 125 counters!");
}

} // namespace tf
