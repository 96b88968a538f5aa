/*
 * Swaps the image's sprite with pressedSprite on press and swaps them back on release, so the two
 * calls must come in pairs. Without an image or a pressed sprite nothing changes.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace tf {

void Button::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    swapSprites();
}

void Button::OnPointerUp(const Pointer& pointer) {
    Selectable::OnPointerUp(pointer);
    swapSprites();
}

void Button::OnPointerClick(const Pointer&) {
    onClick.emit();
}

void Button::swapSprites() {
    if (const auto image = object().get<Image>(); image && pressedSprite)
        std::swap(image->sprite, pressedSprite);
}

} // namespace tf
