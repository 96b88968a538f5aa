#include "frontend/survival_clock.h"

#include "combat/health_ai.h"
#include "engine/prefs/preferences.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"
#include "shared/pref_keys.h"

#include <cmath>

namespace tf {

void SurvivalClock::update(float dt) {
    if (!alive()) return;
    unstored_ += dt;
    if (unstored_ >= 1.0f) store();
}

void SurvivalClock::destroyed() {
    store();
}

bool SurvivalClock::alive() const {
    return object().name() == objects::localPlayer && spawnRocket->ready && !health->dead();
}

/// Whole seconds go to the record and the rest waits, so that no part of a second is counted twice.
void SurvivalClock::store() {
    const float whole = std::floor(unstored_);
    unstored_ -= whole;
    if (whole > 0) prefs().add(prefKeys::secondsSurvived, static_cast<int>(whole));
}

} // namespace tf
