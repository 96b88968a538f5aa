#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

namespace tf {

class Panel;
class RectTransform;
class Text;

/// A short line for the player beside the menu's tab bar, which goes away by itself, and at once with the
/// page that it speaks of.
class MenuNote final : public Component {
public:
    static constexpr float shownSeconds = 3;

    Ref<Text> text;

    void show(std::string line, Ref<Panel> page = {});

private:
    void update(float dt) override;
    void close();

    int shown_ = 0;
    Ref<Panel> page_;
};

/// Says why a locked control does nothing: its padlock shakes, and the menu's note gives the reason.
class LockedNote final : public Component {
public:
    Ref<RectTransform> padlock;
    std::string why;

    /// Bound to the control's press while it is locked.
    void Explain();

private:
    void update(float dt) override;

    float shakeLeft_ = 0;
    Vec2 home_{};
};

} // namespace tf
