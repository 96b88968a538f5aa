#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

// Components that only change how a menu looks.
namespace tf {

class Panel;

/// Colours a tab's image by whether its page is open.
class TabHighlight final : public Component {
public:
    Ref<Panel> page;
    Color openColor;
    Color closedColor;

private:
    void lateUpdate(float dt) override;
};

/// Plays a short animation whenever its object is activated.
class PopIn final : public Component {
public:
    /// Called with the progress from 0 to 1.
    std::function<void(float)> pose;
    float duration = 0; ///< Seconds.

private:
    void switchedOn() override;
    void lateUpdate(float dt) override;

    float time_ = 0;
};

} // namespace tf
