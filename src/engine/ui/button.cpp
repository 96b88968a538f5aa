#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace tf {

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    swapSprites();
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    swapSprites();
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick.emit();
}

void Button::swapSprites() {
    if (auto* image = object().get<Image>(); image && pressedSprite) std::swap(image->sprite, pressedSprite);
}

} // namespace tf
