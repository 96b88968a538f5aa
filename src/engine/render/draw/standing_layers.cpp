/*
 * Compares each frame's list with a copy of the last one and counts the leading vertices that are
 * equal. The picture kept for them is drawn anew only when that count repeats and exceeds what the
 * picture shows, and is dropped as soon as the count falls below it. From a fresh start, counts of
 * 0, 300, 300, 300 give plans of 0, 0, 300 with a redraw, and 300 without.
 */
#include "engine/render/draw/standing_layers.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int verticesPerTriangle = 3;

bool same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool sameState(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.blended == b.blended;
}

} // namespace

StandingLayers::Plan StandingLayers::next(const DrawList& list) {
    const int standing = standingVertices(list);
    // A picture is worth drawing only for layers that stood for two frames, since most that change once
    // change again in the next frame.
    const bool steady = standing == lastStanding_;
    lastStanding_ = standing;
    lastSize_ = list.frameSize();
    lastBackground_ = list.background();
    lastVertices_ = list.vertices();
    lastBatches_ = list.batches();

    if (steady && standing > kept_) {
        kept_ = standing;
        return {kept_, true};
    }
    if (standing < kept_) kept_ = 0;
    return {kept_, false};
}

void StandingLayers::forget() {
    // Without batches to compare with, the next count is 0.
    lastVertices_.clear();
    lastBatches_.clear();
    lastStanding_ = 0;
    kept_ = 0;
}

int StandingLayers::standingVertices(const DrawList& list) const {
    if (list.frameSize() != lastSize_ || list.background() != lastBackground_) return 0;
    const std::vector<Vertex>& vertices = list.vertices();
    int standing = 0;
    for (std::size_t i = 0; i < std::min(list.batches().size(), lastBatches_.size()); ++i) {
        const Batch& batch = list.batches()[i];
        const Batch& last = lastBatches_[i];
        if (!sameState(batch, last)) break;
        const int length = std::min(batch.vertexCount, last.vertexCount);
        const auto from = vertices.begin() + standing;
        const auto differs =
            std::mismatch(from, from + length, lastVertices_.begin() + standing, same).first - from;
        // A triangle stands only as a whole.
        standing += static_cast<int>(differs) / verticesPerTriangle * verticesPerTriangle;
        // The count indexes both lists, so it is the next batch's start in each only if this batch
        // matched to its end at equal length.
        if (differs < batch.vertexCount || batch.vertexCount != last.vertexCount) break;
    }
    return standing;
}

} // namespace tf
