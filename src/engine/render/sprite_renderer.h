#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tf {

struct Placement;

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
    /// Where the picture lands in the frame.
    Placement placement(const View& view, const Pose& pose) const;
};

/// Draws the shapes of some sprites in one flat colour: spread around them as an outline when it lies behind
/// them, or over them as a flash. It follows their pictures, whatever they are.
class SilhouetteRenderer final : public Drawable {
public:
    std::vector<Ref<SpriteRenderer>> shapes;
    /// In world units: how far the silhouette reaches beyond each shape's edge.
    float spread = 0;

    void draw(Painter& painter, const View& view, const Pose& pose) const override;
};

} // namespace tf
