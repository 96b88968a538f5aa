#pragma once

#include "engine/render/display.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace tf {

class Text;
struct StoredNumber;

/// A value between two buttons that step it. Every step starts from what the label shows, and is saved.
class UpdateValue final : public Component {
public:
    enum class Role { volume, sfx, health, worldSize, resolution, fullScreen, frameRate };

    explicit UpdateValue(Role role) : role_(role) {}

    Ref<Text> text;
    /// What the resolution stepper walks through, smallest first.
    std::vector<PixelSize> resolutions;

    void VolumeDown();
    void VolumeUp();
    void VolumeDownSFX();
    void VolumeUpSFX();
    void HealthDown();
    void HealthUp();
    void WorldDown();
    void WorldUp();
    /// To the next of `resolutions` that fits on the screen, if there is one.
    void ResUp();
    void ResDown();
    void SwitchFullScreen();
    /// Through the frame caps, and past the highest to the screen's own rate, which is vertical sync.
    void FrameRateDown();
    void FrameRateUp();

private:
    /// Other controls change the same values, so the label follows the value itself.
    void lateUpdate(float dt) override;
    /// Shows the resolution once the window has had time to follow it.
    Routine ResUpdate();
    std::string shownValue() const;
    void stepLoudness(const StoredNumber& setting, int steps);
    void stepMatchSetting(const StoredNumber& setting, int& value, int steps);
    void stepFrameRate(int steps);

    Role role_;
};

} // namespace tf
