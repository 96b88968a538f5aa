/*
 * Finds a sprite's SVG by name in one folder and caches it, so that both measurements read the
 * same parsed picture.
 */
#include "engine/render/art.h"

#include "engine/render/art/svg.h"

namespace tf {

Art::Art(std::string folder) : folder_(std::move(folder)) {}
Art::~Art() = default;

Rect Art::bounds(const Sprite& sprite) {
    const Svg::ViewBox& box = picture(sprite).viewBox();
    // Flips y: a box with top -10 and height 30 spans -20 to 10.
    return {{box.left, -box.top - box.height}, {box.left + box.width, -box.top}};
}

Vec2 Art::size(const Sprite& sprite) {
    const Svg::ViewBox& box = picture(sprite).viewBox();
    return {box.width, box.height};
}

const Svg& Art::picture(const Sprite& sprite) {
    std::unique_ptr<Svg>& picture = pictures_[sprite.name()];
    // A load that throws leaves the entry null, so the next request tries again.
    if (!picture) picture = std::make_unique<Svg>(folder_ + '/' + sprite.name() + ".svg");
    return *picture;
}

} // namespace tf
