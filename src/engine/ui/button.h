#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

namespace tf {

class Button final : public Selectable {
public:
    Signal<> onClick;
    /// Stands in for the picture of its object's image while the button is held.
    Sprite pressedSprite;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void swapSprites();
};

} // namespace tf
