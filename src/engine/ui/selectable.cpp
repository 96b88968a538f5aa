/*
 * Remembers presses and hovering as they are reported, and turns them into a tint, in which being
 * disabled outranks both.
 */
#include "engine/ui/selectable.h"

namespace tf {
namespace {

constexpr Color plainShade{1, 1, 1, 1};
constexpr Color hoverShade{1.18f, 1.18f, 1.18f, 1};

} // namespace

Color Selectable::shade() const {
    if (!interactable) return disabledShade;
    // A press takes the hover brightness away, so it shows under the mouse.
    return hovered_ && !pressed_ ? hoverShade : plainShade;
}

void Selectable::OnPointerDown(const Pointer&) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const Pointer&) {
    pressed_ = false;
}

} // namespace tf
