/*
 * Steps a setting on each button press and writes the current value into the label in lateUpdate.
 * Loudness steps work on the stored number, match settings step the live value in SyncData, and
 * both save the preferences here. Resolution, frame rate and full screen are changed through
 * helpers that take the game. The role only selects what the label shows; the step methods don't
 * look at it.
 */
#include "frontend/update_value.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "frontend/stored_settings.h"
#include "shared/sync_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tf {
namespace {

// Widths are compared first and heights only when the widths are equal, so 1280x1024 counts as
// smaller than 1366x768.
bool smaller(PixelSize a, PixelSize b) {
    return std::pair(a.x, a.y) < std::pair(b.x, b.y);
}

bool fitsOn(PixelSize size, PixelSize screen) {
    return size.x <= screen.x && size.y <= screen.y;
}

/// The frame caps from the lowest, and then the screen's own rate.
constexpr std::array frameRates{frameCaps[0], frameCaps[1], frameCaps[2], noFrameCap};

std::string spelledRate(int rate) {
    return rate == noFrameCap ? "Screen's rate" : std::to_string(rate);
}

} // namespace

void UpdateValue::lateUpdate(float) {
    text->text = shownValue();
}

std::string UpdateValue::shownValue() const {
    switch (role_) {
    case Role::volume: return std::to_string(stored::volume.read(prefs()));
    case Role::sfx: return std::to_string(stored::sfx.read(prefs()));
    case Role::health: return std::to_string(shared<SyncData>().health);
    case Role::worldSize: return std::to_string(shared<SyncData>().worldSize);
    case Role::resolution: return fmt::format("{}X{}", display().resolution().x, display().resolution().y);
    case Role::fullScreen: return display().fullScreen() ? "True" : "False";
    case Role::frameRate: return spelledRate(display().targetFrameRate);
    }
    // Each listed role returns above, so only a value outside the enum gets here and leaves the
    // label empty.
    return {};
}

void UpdateValue::VolumeDown() {
    stepLoudness(stored::volume, -1);
}

void UpdateValue::VolumeUp() {
    stepLoudness(stored::volume, 1);
}

void UpdateValue::VolumeDownSFX() {
    stepLoudness(stored::sfx, -1);
    log::debug("Effects volume {}", stored::sfx.read(prefs()));
}

void UpdateValue::VolumeUpSFX() {
    stepLoudness(stored::sfx, 1);
}

void UpdateValue::HealthDown() {
    stepMatchSetting(stored::health, shared<SyncData>().health, -1);
}

void UpdateValue::HealthUp() {
    stepMatchSetting(stored::health, shared<SyncData>().health, 1);
}

void UpdateValue::WorldDown() {
    stepMatchSetting(stored::worldSize, shared<SyncData>().worldSize, -1);
}

void UpdateValue::WorldUp() {
    stepMatchSetting(stored::worldSize, shared<SyncData>().worldSize, 1);
}

void UpdateValue::stepLoudness(const StoredNumber& setting, int steps) {
    stepVolume(game(), setting, steps);
    prefs().save();
}

void UpdateValue::stepMatchSetting(const StoredNumber& setting, int& value, int steps) {
    // `value` refers to the field in SyncData, so this assignment changes the live match setting
    // before the preferences are saved.
    value = setting.stepFrom(prefs(), value, steps);
    prefs().save();
}

void UpdateValue::ResUp() {
    const PixelSize screen = display().screenSize();
    // The list runs from the smallest, so the first match is the nearest larger size.
    const auto next = std::ranges::find_if(resolutions, [&](PixelSize size) {
        return smaller(display().resolution(), size) && fitsOn(size, screen);
    });
    // With 1280x720 and 1920x1080 listed, a 1600x900 screen and 1280x720 in use, no entry matches
    // and the screen's own 1600x900 is chosen.
    chooseResolution(game(), next != resolutions.end() ? *next : screen);
    run(ResUpdate());
}

void UpdateValue::ResDown() {
    // Searching backwards makes the first match the largest size below the current one. If there
    // is none, the resolution stays as it is.
    const auto next = std::find_if(resolutions.rbegin(), resolutions.rend(), [&](PixelSize size) {
        return smaller(size, display().resolution()) && fitsOn(size, display().screenSize());
    });
    if (next != resolutions.rend()) chooseResolution(game(), *next);
    run(ResUpdate());
}

Routine UpdateValue::ResUpdate() {
    constexpr float windowDelay = 0.2f;
    co_await seconds(windowDelay);
    text->text = shownValue();
}

void UpdateValue::FrameRateDown() {
    stepFrameRate(-1);
}

void UpdateValue::FrameRateUp() {
    stepFrameRate(1);
}

void UpdateValue::stepFrameRate(int steps) {
    // A rate missing from the list gets index 4, one past the end. A step down then gives 3 and a
    // step up gives 5, which is clamped to 3, so both choose the screen's own rate.
    const auto shown = std::ranges::find(frameRates, display().targetFrameRate) - frameRates.begin();
    const int rate = frameRates[std::clamp<std::ptrdiff_t>(shown + steps, 0, std::ssize(frameRates) - 1)];
    if (rate != noFrameCap) log::info("Target FPS: {}", rate);
    chooseFrameCap(game(), rate);
}

void UpdateValue::SwitchFullScreen() {
    chooseDisplaySetting(game(), stored::fullScreen, display().fullScreen() ? 0 : 1);
}

} // namespace tf
