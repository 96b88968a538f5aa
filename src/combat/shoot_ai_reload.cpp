/*
 * Refills the active slot after a wait, all at once or shell by shell. Starting or stopping a
 * reload raises `attempt_`, and a routine that wakes to a different number ends without touching
 * the rounds.
 */
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace tf {

Routine ShootAI::Reload() {
    constexpr float loudness = 0.4f;
    constexpr float fumbleTime = 0.3f;
    const Item& weapon = refrenceKeeper->activeItem();
    play(weapon.reload, loudness);
    setReloading(true);
    // Read after setReloading, which raises the number: from 4 it becomes 5, and a StopReload
    // during the wait makes it 6.
    const int attempt = attempt_;

    co_await seconds(fumbleTime);
    if (!weapon.mag && weapon.bullet.name() == "Slugs")
        co_await loadShells(attempt);
    else
        co_await seconds(weapon.reloadTime);
    if (attempt != attempt_) co_return;

    rounds() = weapon.magazineSize;
    burstCount = 0;
    setReloading(false);
}

/// One at a time, so that an abandoned reload keeps the shells that are in.
Routine ShootAI::loadShells(int attempt) {
    const Item& weapon = refrenceKeeper->activeItem();
    const int missing = weapon.magazineSize - rounds();
    for (int loaded = 0; loaded < missing && attempt == attempt_; ++loaded) {
        // The whole reload time is shared out: 3 missing shells at 1.5 seconds take 0.5 each.
        co_await seconds(weapon.reloadTime / static_cast<float>(missing));
        if (attempt == attempt_) ++rounds();
    }
}

void ShootAI::StopReload() {
    if (reloading_) setReloading(false);
}

void ShootAI::setReloading(bool reloading) {
    reloading_ = reloading;
    ++attempt_;
    if (reloadingIndicator) reloadingIndicator->setEnabled(reloading);
}

} // namespace tf
