/*
 * Holds the drawables and poses of one paint apart from the small ranks that are sorted in their
 * place.
 */
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace tf {

class Drawable;
class Painter;
class Scene;
struct View;

/// Paints a scene's drawables from back to front.
class WorldPass final {
public:
    void paint(const Scene& scene, Painter& painter, const View& view);

private:
    struct Entry {
        const Drawable* drawable;
        Pose pose;
    };
    struct Rank {
        float nearness;
        int order;
        std::size_t entry;

        // Compares the fields as declared: nearness, then order, then entry, so their sequence
        // decides what covers what.
        auto operator<=>(const Rank&) const = default;
    };

    template <class... Kinds>
    void collect(const Scene& scene);
    void add(const Drawable& drawable);

    std::vector<Entry> entries_;
    std::vector<Rank> ranks_;
};

} // namespace tf
