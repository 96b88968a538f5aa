/*
 * Derives an energy count from one stored moment, the time at which it is full, instead of adding
 * units as time passes. Energy reads that moment once after its start, then works out the count in
 * its updates and stores it on a change. The meter and the low-energy check take the count from
 * the preference store, so they hold no copy of their own.
 */
#include "frontend/energy.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace tf {
namespace {

constexpr std::string_view energyKey = "Energy";
constexpr std::string_view fullAtKey = "EnergyFullAt";
constexpr std::time_t secondsPerUnit = 5 * 60;
constexpr int framesPerRefresh = 61;

/// In universal time, so that a change of time zone moves nothing.
std::string momentText(std::time_t moment) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(moment));
}

/// What cannot be read is long past.
std::time_t parseMoment(const std::string& text) {
    // Zeroed first, since strptime sets only the fields that it parses.
    std::tm parts{};
    return strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts) ? timegm(&parts) : 0;
}

} // namespace

void refillEnergy(Game& game) {
    game.prefs().setInt(energyKey, Energy::full);
    game.prefs().setString(fullAtKey, momentText(game.calendar()));
}

void Energy::start() {
    if (energyOn) run(restore());
}

Routine Energy::restore() {
    co_await endOfFrame();
    if (!prefs().has(energyKey)) prefs().setInt(energyKey, full);
    // Without a stored moment energyFullAt stays 0, which update() counts as full.
    if (!prefs().has(fullAtKey)) co_return;
    energyFullAt = parseMoment(prefs().getString(fullAtKey));
    log::info("Energy is full at {}", momentText(energyFullAt));
}

void Energy::update(float) {
    if (!energyOn) return;
    // Whole units only: 700 seconds to go give 700 / 300 = 2 missing and a count of 5, and
    // anything under 300 seconds already counts as full. The clamp turns a past moment into none
    // missing.
    const auto missing =
        std::clamp<std::time_t>((energyFullAt - game().calendar()) / secondsPerUnit, 0, full);
    const int count = full - static_cast<int>(missing);
    if (std::exchange(energy, count) != count) prefs().setInt(energyKey, count);
}

void Energy::DepleteEnergy() {
    prefs().save();
}

void Energy::WatchAd() {
    if (!energyOn) return;
    refillEnergy(game());
    log::info("Watched Rewarded Ad");
}

void CheckForLowEnergy::start() {
    if (energyOn && prefs().getInt(energyKey) <= 0) scene().first<Energy>()->DepleteEnergy();
}

void DisplayEnergy::start() {
    for (const Ref<GameObject>& part : objects)
        if (part) part->destroy();
}

void DisplayEnergy::update(float) {
    if (++count < framesPerRefresh) return;
    count = 0;
    if (meter) meter->fillAmount = static_cast<float>(prefs().getInt(energyKey)) / Energy::full;
}

} // namespace tf
