#include "engine/render/draw/open_area.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// Whether the pieces, ordered by where they start across, leave no gap from `from` to `to`.
bool spanned(std::span<const Rect> pieces, int across, float from, float to) {
    float reach = from;
    for (const Rect& piece : pieces) {
        if (piece.min[across] > reach) return false;
        reach = std::max(reach, piece.max[across]);
        if (reach >= to) return true;
    }
    return reach >= to;
}

/// How far in from one edge of `area`, along `axis`, the pieces hide every line across it. A line is hidden
/// for as long as all the pieces that hide it go on, so the search jumps from the end of one set to the next.
float hiddenEdge(std::span<const Rect> pieces, const Rect& area, int axis, bool fromLow,
                 std::vector<Rect>& holding) {
    const int across = 1 - axis;
    const float stop = fromLow ? area.max[axis] : area.min[axis];
    float edge = fromLow ? area.min[axis] : area.max[axis];
    while (edge != stop) {
        holding.clear();
        for (const Rect& piece : pieces)
            if (fromLow ? piece.min[axis] <= edge && piece.max[axis] > edge
                        : piece.max[axis] >= edge && piece.min[axis] < edge)
                holding.push_back(piece);
        std::ranges::sort(holding, {}, [across](const Rect& piece) { return piece.min[across]; });
        if (!spanned(holding, across, area.min[across], area.max[across])) break;
        float next = stop;
        for (const Rect& piece : holding)
            next = fromLow ? std::min(next, piece.max[axis]) : std::max(next, piece.min[axis]);
        edge = next;
    }
    return edge;
}

} // namespace

Rect openArea(std::span<const Rect> pieces, const Rect& frame, std::vector<Rect>& scratch) {
    Rect open = frame;
    // A line of pixels that is hidden only in part has to be drawn.
    for (const int axis : {1, 0}) {
        open.min[axis] = std::floor(hiddenEdge(pieces, open, axis, true, scratch));
        open.max[axis] = std::max(open.min[axis], std::ceil(hiddenEdge(pieces, open, axis, false, scratch)));
    }
    return open;
}

} // namespace tf
