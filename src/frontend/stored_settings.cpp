/*
 * Keeps settings within their ranges in the preference store and carries them to the display and
 * to SyncData. Display choices are stored first, then applied as a whole from the store and saved;
 * volume steps are stored and copied to SyncData. Settling a value writes a usable one back, so
 * later reads agree with what was applied.
 */
#include "frontend/stored_settings.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "shared/sync_data.h"

#include <algorithm>
#include <climits>

namespace tf {
namespace {

constexpr std::string_view frameCapKey = "targetFPS";
constexpr StoredNumber width{"resX", 480, 16384, 0};
constexpr StoredNumber height{"resY", 270, 16384, 0};

void storeResolution(Preferences& prefs, PixelSize resolution) {
    prefs.setInt(width.key, resolution.x);
    prefs.setInt(height.key, resolution.y);
}

PixelSize settleResolution(Preferences& prefs, PixelSize screen) {
    // Width and height count only as a pair. If just one is usable, both are replaced by the
    // screen's size, so that a stored width never meets a height from elsewhere.
    if (width.stored(prefs) && height.stored(prefs)) return {width.read(prefs), height.read(prefs)};
    storeResolution(prefs, screen);
    return screen;
}

int settleFrameCap(Preferences& prefs, bool verticalSync) {
    // noFrameCap is not among the caps, so once vertical sync is turned off, a stored -1 gives way
    // to the default rate here.
    if (std::ranges::count(frameCaps, prefs.getInt(frameCapKey)) == 0)
        prefs.setInt(frameCapKey, verticalSync ? noFrameCap : Display::defaultFrameRate);
    return prefs.getInt(frameCapKey);
}

void applyAndSave(Game& game) {
    applyDisplaySettings(game);
    game.prefs().save();
}

} // namespace

std::optional<int> StoredNumber::stored(const Preferences& prefs) const {
    // INT_MIN lies below every range used here, so a missing key fails the test, whereas a default
    // of 0 would pass for a silent volume.
    const int value = prefs.getInt(key, INT_MIN);
    return value >= lowest && value <= highest ? std::optional(value) : std::nullopt;
}

int StoredNumber::settle(Preferences& prefs) const {
    // Zero steps just write back what was read: a volume stored as 130 reads as the fallback and
    // becomes 100.
    return stepFrom(prefs, read(prefs), 0);
}

int StoredNumber::stepFrom(Preferences& prefs, int from, int steps) const {
    // A volume of 95 raised by one step of 10 would be 105 and is held at 100.
    const int value = std::clamp(from + steps * step, lowest, highest);
    prefs.setInt(key, value);
    return value;
}

void StoredNumber::flip(Preferences& prefs) const {
    prefs.setInt(key, read(prefs) == 0 ? 1 : 0);
}

void applyDisplaySettings(Game& game) {
    Preferences& prefs = game.prefs();
    Display& display = game.display();
    // Vertical sync has to be settled first, since the default for a missing cap depends on it. A
    // stored cap of 30 survives while sync is on; the display merely gets noFrameCap meanwhile.
    display.verticalSync = stored::vsync.settle(prefs) == 1;
    const int cap = game.shared().get<SyncData>().targetFPS = settleFrameCap(prefs, display.verticalSync);
    display.targetFrameRate = display.verticalSync ? noFrameCap : cap;
    display.antiAliasing = stored::antiAliasing.settle(prefs);
    display.setResolution(settleResolution(prefs, display.screenSize()), stored::fullScreen.read(prefs) == 1);
}

void chooseResolution(Game& game, PixelSize resolution) {
    storeResolution(game.prefs(), resolution);
    applyAndSave(game);
}

void chooseFrameCap(Game& game, int cap) {
    // The cap is stored before the call below, which applies and saves both settings at once.
    // Choosing 60 turns vertical sync off, and choosing noFrameCap turns it on.
    game.prefs().setInt(frameCapKey, cap);
    chooseDisplaySetting(game, stored::vsync, cap == noFrameCap ? 1 : 0);
}

void chooseDisplaySetting(Game& game, const StoredNumber& setting, int value) {
    game.prefs().setInt(setting.key, value);
    applyAndSave(game);
}

void applyVolumes(Game& game) {
    auto& record = game.shared().get<SyncData>();
    record.sfx = static_cast<float>(stored::sfx.settle(game.prefs()));
    record.volume = static_cast<float>(stored::volume.settle(game.prefs()));
}

void stepVolume(Game& game, const StoredNumber& setting, int steps) {
    setting.stepFrom(game.prefs(), setting.read(game.prefs()), steps);
    applyVolumes(game);
}

} // namespace tf
