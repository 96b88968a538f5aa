#include "frontend/frame_counter.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/stored_settings.h"

namespace tf {
namespace {

constexpr int framesPerDisplay = 60;
constexpr float smoothing = 0.1f;
/// Rounding must not turn a steady 60 into 59.
constexpr double roundingAllowance = 0.05;

} // namespace

void ShowFPS::start() {
    // Through the canvas, since a hidden counter cannot be found by its name.
    if (!fPSObject) fPSObject = scene().find("NoDestroyCanvas")->find("FPS");
    stored::showFPS.settle(prefs());
    showStored();
}

void ShowFPS::FPSSwitch() {
    stored::showFPS.flip(prefs());
    prefs().save();
    showStored();
}

void ShowFPS::showStored() {
    show(stored::showFPS.read(prefs()) == 1);
}

void ShowFPS::lateUpdate(float) {
    text->text = labelFor(stored::showFPS.read(prefs()) == 1);
}

void ShowFPS::show(bool shown) {
    fPSObject->setActive(shown);
    text->text = labelFor(shown);
}

const char* ShowFPS::labelFor(bool shown) {
    return shown ? "Hide FPS" : "Show FPS";
}

/// From the frames' real length, since game time stops short at a tenth of a second a frame.
void UpdateFPS::update(float) {
    const float dt = game().clock().realFrameTime();
    if (dt <= 0) return;
    totalFramesTime = totalFramesTime > 0 ? glm::mix(totalFramesTime, dt, smoothing) : dt;
    fpsTotal += 1 / totalFramesTime;
    if (++counter < framesPerDisplay) return;
    text->text = "FPS: " + std::to_string(static_cast<int>(fpsTotal / framesPerDisplay + roundingAllowance));
    counter = 0;
    fpsTotal = 0;
}

} // namespace tf
