#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// On the button that shows and hides the frame counter.
class ShowFPS final : public Component {
public:
    /// The button's label.
    Ref<Text> text;
    /// The counter. Unless it is set, the one on the canvas that outlives the scenes.
    Ref<GameObject> fPSObject;

    void FPSSwitch();
    /// Shows or hides the counter as the store says.
    void showStored();

private:
    void start() override;
    /// The settings page and the pause menu both have the button, so its label follows the setting.
    void lateUpdate(float dt) override;
    void show(bool shown);
    static const char* labelFor(bool shown);
};

/// Shows the smoothed frame rate, afresh after every 60 frames.
class UpdateFPS final : public Component {
public:
    Ref<Text> text;

private:
    void update(float dt) override;

    int counter = 0;
    float totalFramesTime = 0;
    double fpsTotal = 0;
};

} // namespace tf
