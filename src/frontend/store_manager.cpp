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
    if (prefs().has(openCountKey)) {
        const std::string today = longDate(game().calendar());
        if (prefs().getString(lastDateKey) != today) giveDailyReward();
        prefs().setString(lastDateKey, today);
    } else {
        wear(game(), *random().pick(shopItems));
    }
    prefs().add(openCountKey, 1);
}

void StoreManager::giveDailyReward() {
    static_assert(rewardCounters == 125, "the greeting names the amount");
    refillEnergy(game());
    addCounters(*this, rewardCounters);
    openDialog(scene().instantiate(message, *scene().find(objects::menuCanvas)), "Daily Counters!",
               "Thanks for logging in! Here is 125 counters!");
}

} // namespace tf
