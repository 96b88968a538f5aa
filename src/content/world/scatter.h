#pragma once

#include "content/world/arena.h"

namespace tf {

/// Something that grows or lies on the ground. What it looks like is the biome's business.
struct Decoration {
    enum class Kind { plant, tree, rock, vines };

    Kind kind;
    /// Which of the biome's plants, trees or rocks.
    int variant;
    Vec2 at;
    /// A negative x mirrors it.
    Vec2 scale;
};

/// Dresses an arena's earth wherever there is room. Every peer gets the same result.
std::vector<Decoration> scatterOver(const Landform& earth, const Arena& arena);

} // namespace tf
