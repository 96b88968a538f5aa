#pragma once

#include "engine/render/draw/draw_list.h"

#include <vector>

namespace tf {

/// Finds the back of a frame that has not changed since the frame before: the longest run of batches, from
/// the back, whose triangles, textures and blending equal the last frame's. While it stands, its picture can
/// be kept and shown again instead of being filled anew, which on software GL is most of a frame's cost.
/// Comparing the triangles themselves, rather than asking what moved, also catches a change of size, of
/// colour, of page or of camera without any of them having to say so.
class StandingLayers final {
public:
    /// What to do about the kept picture in this frame.
    struct Plan {
        /// The picture shows the list's vertices up to this one; none are shown from it while this is 0.
        int kept = 0;
        /// The picture has to be drawn anew, from those vertices, before it is shown.
        bool redraw = false;
    };

    /// Compares the list with the last one and remembers it.
    Plan next(const DrawList& list);
    /// The textures that the last frame used may have changed: nothing stands.
    void forget();

private:
    int standingVertices(const DrawList& list) const;

    Vec2 lastSize_{};
    Color lastBackground_;
    std::vector<Vertex> lastVertices_;
    std::vector<Batch> lastBatches_;
    int lastStanding_ = 0;
    int kept_ = 0;
};

} // namespace tf
