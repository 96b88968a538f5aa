#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_receiver.h"

namespace tf {

class RectTransform;

/// An on-screen stick. Its own object is the area in which it can be grabbed.
class Joystick final : public Component, public PointerReceiver {
public:
    enum class Type {
        /// Stays in its place and points at the finger.
        fixed,
        /// Jumps to wherever the finger comes down, and returns on release.
        floating
    };

    Type type = Type::fixed;
    /// The ring, a child of this object. Its radius is a full push.
    Ref<RectTransform> background;
    /// The knob, a child of the ring.
    Ref<RectTransform> handle;

    /// Of length 1 at most, and zero at rest.
    Vec2 direction() const { return direction_; }
    /// Holds it there, as a finger would, until the next push.
    void push(Vec2 direction);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    Vec2 direction_{0, 0};
    Vec2 restingOffset_{0, 0};
};

} // namespace tf
