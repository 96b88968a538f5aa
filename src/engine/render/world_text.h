#pragma once

#include "engine/render/drawable.h"

namespace tf {

/// One outlined line of text in the world, centred on its object and always upright. A long one is cut short.
class WorldText final : public Drawable {
public:
    std::string text;
    /// The font's size in world units.
    float size = 2;

    void draw(Painter& painter, const View& view, const Pose& pose) const override;
};

} // namespace tf
