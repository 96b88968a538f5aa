#include "combat/harm.h"

namespace tf {
namespace {

/// A falling piece drops a fighter into the liquid below within this long.
constexpr double longestPlunge = 5;
/// A blow that throws a fighter into the liquid lands this long before at most.
constexpr double longestKnock = 2.5;

} // namespace

void HarmLog::note(Harm harm, double now) {
    last_ = harm;
    lastAt_ = now;
    if (harm == Harm::bot) botHitAt_ = now;
}

std::optional<DeathCause> HarmLog::cause() const {
    if (!last_) return {};
    if (*last_ != Harm::lava && *last_ != Harm::sea) return DeathCause{*last_};
    if (within(groundGaveWayAt_, lastAt_, longestPlunge)) return DeathCause{Harm::fallingGround};
    return DeathCause{*last_, within(botHitAt_, lastAt_, longestKnock)};
}

bool HarmLog::within(std::optional<double> moment, double before, double span) {
    return moment && *moment <= before && before - *moment <= span;
}

} // namespace tf
