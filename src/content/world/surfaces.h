#pragma once

#include "content/world/arena.h"
#include "content/world/convex_parts.h"
#include "engine/render/sprite_renderer.h"

#include <optional>

namespace tf {

/// How a landform is lit and where it is drawn.
struct Shading {
    float depth;
    float brightness = 1;
    /// It darkens on the way down to this height. Pieces that move do not darken.
    std::optional<float> darkestAt = {};
};

/// Adds the picture of the part of a landform within a strip. `origin` is where the piece lies among the
/// outline's coordinates.
void paintLandform(GameObject& piece, const Landform& land, Strip strip, Vec2 origin, const Shading& shading);

/// Makes the piece ground that can be stood on, in the shape of these convex parts.
void makeSolid(GameObject& piece, Substance substance, const std::vector<Polygon>& parts, Vec2 origin = {});

/// Picture and ground of a small convex piece, given around its own pivot.
void buildSlab(GameObject& piece, Substance substance, const Rect& area, float depth);

/// A child that shows a picture from art/world, whose greys take any tint it is given.
SpriteRenderer& addPicture(GameObject& parent, std::string_view art, Vec3 at,
                           std::string_view name = "Picture");

/// The picture of a body of liquid whose surface is the top of the area.
void paintLiquid(GameObject& piece, Liquid liquid, const Rect& area);

} // namespace tf
