#include "engine/ui/selectable.h"

namespace tf {
namespace {

constexpr Color plainShade{1, 1, 1, 1};
constexpr Color hoverShade{1.18f, 1.18f, 1.18f, 1};

} // namespace

Color Selectable::shade() const {
    if (!interactable) return disabledShade;
    return hovered_ && !pressed_ ? hoverShade : plainShade;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

} // namespace tf
