#pragma once

#include "engine/render/drawable.h"
#include "engine/render/font.h"

namespace tf {

/// One outlined line of text in the world, centred on its object and always upright. A long one is cut short.
/// While its middle is on the screen, it is kept whole on the screen.
class WorldText final : public Drawable {
public:
    struct Placement {
        std::string shown;
        Font font;
        /// In pixels of the frame: the lower left corner of the letters, and their width and capital height.
        Vec2 corner{};
        Vec2 extent{};
    };

    std::string text;
    /// The font's size in world units.
    float size = 2;

    void draw(Painter& painter, const View& view, const Pose& pose) const override;
    Placement place(const View& view, const Pose& pose) const;
};

} // namespace tf
