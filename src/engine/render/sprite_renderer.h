#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tf {

/// Shows a picture with its pivot at the object. A negative scale mirrors it, and a turn about x or y
/// flattens it.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, Color tint = colors::white) : sprite(std::move(picture)) {
        color = tint;
    }

    void draw(Painter& painter, const View& view, const Pose& pose) const override;
};

} // namespace tf
