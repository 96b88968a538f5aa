#include "frontend/settings_manager.h"

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "frontend/stored_settings.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int samplesPerEntry = 2;

} // namespace

void SettingsManager::start() {
    shared<SyncData>().gameModes.assign(gameModeCount, false);
    shared<SyncData>().maps.assign(mapCount, false);
    applyDisplaySettings(game());
}

void SettingsManager::update(float) {
    AADropdown->setValue(display().antiAliasing / samplesPerEntry);
    FPSDropdown->setValue(
        static_cast<int>(std::ranges::find(frameCaps, display().targetFrameRate) - frameCaps));
    showResolution();
}

/// The pause menu offers more sizes than the list, which then shows its next smaller one.
void SettingsManager::showResolution() {
    const PixelSize chosen = display().resolution();
    const auto fitting = std::ranges::count_if(resList, [&](PixelSize size) { return size.x <= chosen.x; });
    const bool native = chosen == display().screenSize();
    ResDropdown->setValue(static_cast<int>(native ? std::ssize(resList) : fitting - 1));
}

void SettingsManager::AntiAliasingUpdate(int value) {
    chooseDisplaySetting(game(), stored::antiAliasing, samplesPerEntry * value);
}

void SettingsManager::FPSUpdate(int value) {
    const int cap = value < std::ssize(frameCaps) ? frameCaps[value] : noFrameCap;
    if (cap != noFrameCap) log::info("Target FPS: {}", cap);
    chooseFrameCap(game(), cap);
}

void SettingsManager::ResUpdate(int value) {
    chooseResolution(game(), value < std::ssize(resList) ? resList[value] : display().screenSize());
}

} // namespace tf
