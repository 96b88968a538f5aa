#include "engine/render/draw/draw_list.h"

#include "engine/render/draw/open_area.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tf {
namespace {

/// Switching blending off costs up to two draw calls, so it is kept for a few quads that cover much of the
/// frame.
constexpr int maxUnblendedBatches = 6;
constexpr float minUnblendedShare = 0.03f;
/// Smaller opaque quads hide too little to be worth looking behind.
constexpr float minCoverShare = 0.03f;
/// An early flush costs about as long as handing over 2,500 vertices takes (0.3 ms on 15 cores at 720p).
constexpr std::size_t minVerticesHandedOverMeanwhile = 4000;

using Polygon = std::vector<Vertex>;

constexpr float fullByte = 255;

std::uint8_t toByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * fullByte + 0.5f);
}

std::array<Triangle, 2> trianglesOf(const Rect& square, const auto& vertexAt) {
    const Vertex first = vertexAt(square.min);
    const Vertex opposite = vertexAt(square.max);
    return {Triangle{first, vertexAt({square.max.x, square.min.y}), opposite},
            Triangle{first, opposite, vertexAt({square.min.x, square.max.y})}};
}

float areaOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const Vec2 first = b.position - a.position;
    const Vec2 second = c.position - a.position;
    return std::abs(first.x * second.y - first.y * second.x) / 2;
}

VertexColor mix(const VertexColor& from, const VertexColor& to, float t) {
    VertexColor mixed;
    for (std::size_t channel = 0; channel < mixed.size(); ++channel)
        mixed[channel] = toByte(
            std::lerp(static_cast<float>(from[channel]), static_cast<float>(to[channel]), t) / fullByte);
    return mixed;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

Rect boundsOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    return {glm::min(a.position, glm::min(b.position, c.position)),
            glm::max(a.position, glm::max(b.position, c.position))};
}

Rect boundsOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    return boundsOf(a, b, c);
}

/// Every pixel that the area touches, even in part.
Rect pixelsTouched(const Rect& area) {
    return {glm::floor(area.min), glm::ceil(area.max)};
}

/// The pixels that lie wholly inside the area, so that every sample of them is covered whatever the rule.
Rect pixelsFilled(const Rect& area) {
    return {glm::ceil(area.min), glm::floor(area.max)};
}

/// Keeps the part of a convex polygon in which `depth` is not negative.
Polygon cut(const Polygon& polygon, const auto& depth) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from.position);
        const float toDepth = depth(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                        mix(from.color, to.color, t)});
    }
    return kept;
}

using Corners = std::array<Vec2, 3>;

Corners cornersOf(const Triangle& triangle) {
    return {triangle[0].position, triangle[1].position, triangle[2].position};
}

/// The one corner of `mine` that `theirs` lacks, if the two share an edge.
std::optional<Vec2> ownCorner(const Corners& mine, const Corners& theirs) {
    std::optional<Vec2> own;
    for (const Vec2 corner : mine) {
        if (std::ranges::find(theirs, corner) != theirs.end()) continue;
        if (own) return std::nullopt;
        own = corner;
    }
    return own;
}

/// The rectangle that a pair of triangles fills together when they make a quad with upright sides split along
/// a diagonal, such as a tile of ground.
std::optional<Rect> filledByPair(const Triangle& first, const Triangle& second) {
    const Corners a = cornersOf(first);
    const Corners b = cornersOf(second);
    const std::optional<Vec2> ownA = ownCorner(a, b);
    const std::optional<Vec2> ownB = ownCorner(b, a);
    if (!ownA || !ownB || ownA->x == ownB->x) return std::nullopt;
    std::array<Vec2, 4> quad{a[0], a[1], a[2], *ownB};
    std::ranges::sort(quad, [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    const auto& [lowLeft, highLeft, lowRight, highRight] = quad;
    if (lowLeft.x != highLeft.x || lowRight.x != highRight.x) return std::nullopt;
    // The corners that only one triangle has are opposite, or the two would lie on one side of the edge.
    const auto own = [&](Vec2 corner) { return corner == *ownA || corner == *ownB; };
    if (own(lowLeft) != own(highRight)) return std::nullopt;
    return Rect{{lowLeft.x, std::max(lowLeft.y, lowRight.y)},
                {lowRight.x, std::min(highLeft.y, highRight.y)}};
}

Polygon cut(const Triangle& triangle, const Rect& clip) {
    Polygon polygon(triangle.begin(), triangle.end());
    for (const int axis : {0, 1}) {
        polygon = cut(polygon, [&](Vec2 point) { return point[axis] - clip.min[axis]; });
        polygon = cut(polygon, [&](Vec2 point) { return clip.max[axis] - point[axis]; });
    }
    return polygon;
}

} // namespace

VertexColor toVertexColor(Color color, bool additive) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(additive ? 0 : alpha)};
}

void DrawList::begin(Vec2 frameSize, Color background) {
    frameSize_ = frameSize;
    background_ = background;
    unblendedBatchesLeft_ = maxUnblendedBatches;
    vertices_.clear();
    batches_.clear();
    covers_.clear();
    fills_.clear();
    fillStarts_.clear();
    setClip({Vec2(0), frameSize});
}

void DrawList::setClip(const Rect& clip) {
    clip_ = {glm::max(clip.min, Vec2(0)), glm::min(clip.max, frameSize_)};
}

bool DrawList::shows(const Rect& bounds) const {
    // Written so that bounds which are not numbers do not show.
    return bounds.max.x > clip_.min.x && bounds.min.x < clip_.max.x && bounds.max.y > clip_.min.y &&
           bounds.min.y < clip_.max.y;
}

void DrawList::add(const Placement& placement, const TextureRegion& region, VertexColor color, bool opaque) {
    if (placement.upright()) return addUpright(placement, region, color, opaque);
    const auto vertexAt = [&](Vec2 point) { return Vertex{placement.at(point), region.at(point), color}; };
    for (const Triangle& triangle : trianglesOf({Vec2(0), Vec2(1)}, vertexAt)) add(triangle, *region.texture);
}

/// An upright quad stays an exact rectangle when it is cut, and software GL fills those much faster.
void DrawList::addUpright(const Placement& placement, const TextureRegion& region, VertexColor color,
                          bool opaque) {
    const Vec2 extent{placement.right.x, placement.up.y};
    const Vec2 corner = placement.origin + extent;
    const Rect shown{glm::max(glm::min(placement.origin, corner), clip_.min),
                     glm::min(glm::max(placement.origin, corner), clip_.max)};
    const Vec2 size = shown.max - shown.min;
    if (!(size.x > 0 && size.y > 0)) return;

    const bool blended = !(opaque && worthDrawingUnblended(*region.texture, size.x * size.y));
    if (opaque && size.x * size.y >= minCoverShare * frameSize_.x * frameSize_.y)
        covers_.push_back({pixelsFilled(shown), vertices_.size()});
    if (opaque) addFill(shown, vertices_.size());
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{point, region.at((point - placement.origin) / extent), color};
    };
    for (const Triangle& triangle : trianglesOf(shown, vertexAt)) append(triangle, *region.texture, blended);
}

void DrawList::add(const Triangle& triangle, const Texture& texture) {
    addClipped(triangle, texture, true);
}

/// The triangles of a mesh are small, so the whole of it decides whether skipping the blend is worth it.
void DrawList::add(const std::vector<Triangle>& triangles, const Texture& texture, bool opaque) {
    float pixels = 0;
    if (opaque)
        for (const Triangle& triangle : triangles) pixels += areaOf(triangle);
    const bool blended = !(opaque && worthDrawingUnblended(texture, pixels));
    if (opaque)
        for (std::size_t i = 1; i < triangles.size(); ++i)
            if (const std::optional<Rect> filled = filledByPair(triangles[i - 1], triangles[i]))
                addFill(*filled, vertices_.size());
    for (const Triangle& triangle : triangles) addClipped(triangle, texture, blended);
}

void DrawList::addFill(const Rect& area, std::size_t from) {
    const Rect shown{glm::max(area.min, clip_.min), glm::min(area.max, clip_.max)};
    if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y)) return;
    fills_.push_back(shown);
    fillStarts_.push_back(from);
}

void DrawList::addClipped(const Triangle& triangle, const Texture& texture, bool blended) {
    const Rect bounds = boundsOf(triangle);
    if (!shows(bounds)) return;
    if (contains(clip_, bounds)) return append(triangle, texture, blended);
    const Polygon polygon = cut(triangle, clip_);
    for (std::size_t i = 2; i < polygon.size(); ++i)
        append({polygon[0], polygon[i - 1], polygon[i]}, texture, blended);
}

bool DrawList::worthDrawingUnblended(const Texture& texture, float pixels) {
    if (!batches_.empty() && !batches_.back().blended && batches_.back().texture == &texture) return true;
    return pixels >= minUnblendedShare * frameSize_.x * frameSize_.y && unblendedBatchesLeft_-- > 0;
}

void DrawList::finish() {
    openBatches();
    dropHidden();
    findFillFrom();
}

/// A batch has to fill only what no opaque piece after its end hides.
void DrawList::openBatches() {
    const Rect frame{Vec2(0), frameSize_};
    std::size_t end = vertices_.size();
    std::size_t later = fills_.size();
    Rect open = frame;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        const auto first =
            static_cast<std::size_t>(std::ranges::lower_bound(fillStarts_, end) - fillStarts_.begin());
        if (first != later) {
            later = first;
            open = openArea(std::span(fills_).subspan(first), frame, scratch_);
        }
        batch->open = open;
        end -= static_cast<std::size_t>(batch->vertexCount);
    }
}

// Kept triangles move forward within the list, so that a frame allocates nothing for this.
void DrawList::dropHidden() {
    if (std::ranges::none_of(covers_, [](const Cover& cover) { return cover.from > 0; })) return;
    std::size_t read = 0;
    std::size_t written = 0;
    std::size_t batchesWritten = 0;
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        const Batch batch = batches_[b];
        for (int corner = 0; corner < batch.vertexCount; corner += 3, read += 3) {
            if (hidden(read)) continue;
            // Batches that only what was dropped kept apart become one.
            Batch* last = batchesWritten > 0 ? &batches_[batchesWritten - 1] : nullptr;
            if (!last || last->texture != batch.texture || last->blended != batch.blended) {
                batches_[batchesWritten++] = {batch.texture, batch.blended, 0, batch.open};
                last = &batches_[batchesWritten - 1];
            }
            last->open = {glm::min(last->open.min, batch.open.min), glm::max(last->open.max, batch.open.max)};
            last->vertexCount += 3;
            std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(read), 3,
                        vertices_.begin() + static_cast<std::ptrdiff_t>(written));
            written += 3;
        }
    }
    vertices_.resize(written);
    batches_.resize(batchesWritten);
    covers_.clear();
}

// Flushing costs software GL a load and a store of every tile, which only a long enough hand-over pays for.
void DrawList::findFillFrom() {
    fillFrom_ = 0;
    if (vertices_.size() < minVerticesHandedOverMeanwhile) return;
    batchFill_.clear();
    float total = 0;
    std::size_t corner = 0;
    for (const Batch& batch : batches_) {
        float fill = 0;
        for (const std::size_t end = corner + static_cast<std::size_t>(batch.vertexCount); corner < end;
             corner += 3)
            fill += areaOf({vertices_[corner], vertices_[corner + 1], vertices_[corner + 2]});
        batchFill_.push_back(fill);
        total += fill;
    }
    std::size_t half = 0;
    std::size_t handedOver = 0;
    for (float filled = 0; half < batches_.size() && (half == 0 || filled < total / 2); ++half) {
        filled += batchFill_[half];
        handedOver += static_cast<std::size_t>(batches_[half].vertexCount);
    }
    fillFrom_ = vertices_.size() - handedOver >= minVerticesHandedOverMeanwhile ? half : 0;
}

bool DrawList::hidden(std::size_t first) const {
    const Rect touched =
        pixelsTouched(boundsOf(vertices_[first], vertices_[first + 1], vertices_[first + 2]));
    return std::ranges::any_of(
        covers_, [&](const Cover& cover) { return cover.from > first && contains(cover.pixels, touched); });
}

void DrawList::append(const Triangle& triangle, const Texture& texture, bool blended) {
    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().blended != blended)
        batches_.push_back({&texture, blended, 0, {Vec2(0), frameSize_}});
    batches_.back().vertexCount += static_cast<int>(triangle.size());
    vertices_.insert(vertices_.end(), triangle.begin(), triangle.end());
}

} // namespace tf
