#pragma once

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"

namespace tf {

class Button final : public Selectable {
public:
    Signal<> onClick;
    /// Stands in for the picture of its object's image while the button is held.
    Sprite pressedSprite;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void swapSprites();
};

} // namespace tf
