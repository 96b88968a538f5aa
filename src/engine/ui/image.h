#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tf {

/// A picture, or a plain rectangle while it has no sprite. It turns with its own object's z angle.
class Image final : public Graphic {
public:
    enum class FillFrom { left, right, bottom };

    Sprite sprite;
    Material material;
    /// The share of the picture that shows, from 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::left;
    /// Above zero, only the picture's middle stretches and margins of this width keep their shape.
    float sliceBorder = 0;
    /// Shrinks to the picture's own shape within the rectangle.
    bool keepAspect = false;

    void draw(Painter& painter, const UiFrame& frame, Color tint) override;

private:
    Rect filledPart() const;
    Rect fitted(const Rect& area);
};

} // namespace tf
