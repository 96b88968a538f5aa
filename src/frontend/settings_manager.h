#pragma once

#include "engine/render/display.h"
#include "engine/scene/component.h"

#include <vector>

namespace tf {

class Dropdown;

/// The graphics page's three lists. It also makes room for the flags of the game modes and maps.
class SettingsManager final : public Component {
public:
    int gameModeCount = 0;
    int mapCount = 0;
    Ref<Dropdown> AADropdown;
    /// One entry for each frame cap, then one for vertical sync.
    Ref<Dropdown> FPSDropdown;
    /// One entry for each of `resList`, then one for the screen's own resolution.
    Ref<Dropdown> ResDropdown;
    std::vector<PixelSize> resList;

    void AntiAliasingUpdate(int value);
    void FPSUpdate(int value);
    void ResUpdate(int value);

private:
    void start() override;
    /// The pause menu changes the same settings, so the lists follow the display.
    void update(float dt) override;
    void showResolution();
};

} // namespace tf
