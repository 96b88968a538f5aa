#pragma once

#include "engine/core/math.h"

namespace tf {

struct Pointer {
    /// In pixels from the bottom left corner, y up.
    Vec2 position{0, 0};
    /// Since this pointer's previous event.
    Vec2 delta{0, 0};
    bool isMouse = false;
};

/// Lets a component hear the fingers, and the mouse, that come down on a graphic at or below its object.
///
/// An object is held by one pointer at a time, and every down is followed by one up, wherever the pointer has
/// gone by then.
class PointerReceiver {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// Follows the up of a pointer that was released on the object and did not scroll anything.
    virtual void OnPointerClick(const Pointer&) {}
    /// The mouse came onto the object or left it.
    virtual void OnPointerHover(bool /*inside*/) {}

protected:
    ~PointerReceiver() = default;
};

} // namespace tf
