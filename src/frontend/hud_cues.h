#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

// Parts of the HUD that draw the player's eye to something that has just happened or can be done now.
namespace tf {

class Image;
class RectTransform;
class Text;
class UpdateUI;

/// Turns the health bar from green to red as it empties, and flashes the screen's edge on a hit.
class HealthAlarm final : public Component {
public:
    std::array<Ref<Image>, 2> halves;
    Ref<Image> flash;
    Ref<GameObject> heart;
    /// For a full, a half and an empty bar.
    std::array<Color, 3> colors;

private:
    void lateUpdate(float dt) override;

    float lastShare_ = 1;
    float alarm_ = 0;
};

/// Hangs a marker over the weapon that this device's fighter would pick up.
class PickupPrompt final : public Component {
public:
    Ref<RectTransform> marker;

private:
    void lateUpdate(float dt) override;
};

/// Shows a hint for as long as this device's player is a ghost, until the match's end panel covers the fight.
class GhostHint final : public Component {
public:
    Ref<Text> hint;
    Ref<UpdateUI> controller;
    /// How to fly, for a player who has used only the mouse, and for one who has touched the screen.
    std::string byMouse;
    std::string byTouch;

private:
    void lateUpdate(float dt) override;
};

} // namespace tf
