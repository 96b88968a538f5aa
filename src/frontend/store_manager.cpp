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

#include <chrono>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

namespace tf {
namespace {

constexpr std::string_view openCountKey = "openCount";
constexpr std::string_view lastDateKey = "lastOpenDate";

constexpr auto longDateFormat = "%A, %d %B %Y";

/// In English wherever the game runs, since the text is stored and read back.
std::string longDate(std::time_t moment) {
    const std::tm parts = fmt::localtime(moment);
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::put_time(&parts, longDateFormat);
    return stream.str();
}

/// The days since 1970 that a long date text names, or nothing when it names none.
std::optional<int> dayOf(const std::string& date) {
    std::tm parts{};
    std::istringstream stream(date);
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&parts, longDateFormat);
    if (stream.fail()) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(parts.tm_year + 1900),
                                          std::chrono::month(static_cast<unsigned>(parts.tm_mon + 1)),
                                          std::chrono::day(static_cast<unsigned>(parts.tm_mday))};
    if (!day.ok()) return std::nullopt;
    return std::chrono::sys_days(day).time_since_epoch().count();
}

/// Only a day after the last one paid, so that a clock set back and forth pays nothing more. A date that
/// cannot be read is no day, and a reward is due.
bool rewardDue(const std::string& lastPaid, const std::string& today) {
    const auto last = dayOf(lastPaid);
    return !last || dayOf(today).value_or(*last) > *last;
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
    } else if (rewardDue(prefs().getString(lastDateKey), today)) {
        // The reward waits for the game that saves, which the player is told of already.
        if (!prefs().inUseElsewhere()) giveDailyReward(today);
        co_return;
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
