#pragma once

#include "engine/scene/component.h"

namespace tf {

/// A fighter's death, as `HealthAI::died` tells it to the parts of the body, each of which plays its share.
struct Death {
    /// Seconds for which the body still stands before it falls limp.
    float standTime = 0.0f;
    /// The server's replay of a death: the body falls limp at once, and its walking, its drops and its ghost
    /// are left alone.
    bool replay = false;

    /// Runs the action when the body falls limp: at once, or on the part's own clock.
    void whenLimp(Component& part, std::function<void()> action) const {
        if (standTime > 0.0f)
            part.after(standTime, std::move(action));
        else
            action();
    }
};

} // namespace tf
