#pragma once

#include "engine/core/color.h"
#include "engine/render/draw/placement.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tf {

class Texture;

/// Red, green, blue and alpha, premultiplied. With no alpha the colour is added to what lies behind.
using VertexColor = std::array<std::uint8_t, 4>;

VertexColor toVertexColor(Color color, bool additive = false);

struct Vertex {
    Vec2 position;
    Vec2 uv;
    VertexColor color;
};

using Triangle = std::array<Vertex, 3>;

/// A run of triangles that one draw call can show.
struct Batch {
    const Texture* texture = nullptr;
    bool blended = true;
    int vertexCount = 0;
    /// The whole pixels that it has to fill: later opaque pieces hide the rest of the frame.
    Rect open;
};

/// A rectangle of a texture. `uv.min` is what a placement shows at its origin.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv;

    Vec2 at(Vec2 point) const { return uv.min + (uv.max - uv.min) * point; }
    TextureRegion part(const Rect& area) const { return {texture, {at(area.min), at(area.max)}}; }
};

/// One frame's triangles from back to front, in as few batches as that order allows. Whatever lies outside
/// the clip rectangle is cut off here, which unlike a scissor costs no draw call. The frame itself cuts too:
/// software GL sends a batch with any triangle that reaches beyond it down a much slower road.
class DrawList final {
public:
    void begin(Vec2 frameSize, Color background);

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip);
    bool shows(const Rect& bounds) const;

    /// `opaque` promises that the quad hides what lies behind it.
    void add(const Placement& placement, const TextureRegion& region, VertexColor color, bool opaque = false);
    void add(const Triangle& triangle, const Texture& texture);
    /// `opaque` promises that the triangles hide what lies behind them.
    void add(const std::vector<Triangle>& triangles, const Texture& texture, bool opaque);

    /// Leaves out what later opaque pieces hide: triangles that one opaque quad hides wholly, and the bands
    /// along the frame's edges that opaque pieces together hide from a batch. Call when the frame is
    /// complete.
    void finish();

    /// How many batches to hand over before software GL had better start to fill: those that hold half of the
    /// frame's pixels, when enough vertices follow them to be handed over meanwhile. Zero for none.
    std::size_t fillFrom() const { return fillFrom_; }

    Vec2 frameSize() const { return frameSize_; }
    const Color& background() const { return background_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// The whole pixels that an opaque quad fills, and where its vertices start.
    struct Cover {
        Rect pixels;
        std::size_t from;
    };

    void addUpright(const Placement& placement, const TextureRegion& region, VertexColor color, bool opaque);
    bool worthDrawingUnblended(const Texture& texture, float pixels);
    void addClipped(const Triangle& triangle, const Texture& texture, bool blended);
    void append(const Triangle& triangle, const Texture& texture, bool blended);
    void addFill(const Rect& area, std::size_t from);
    void openBatches();
    void dropHidden();
    bool hidden(std::size_t first) const;
    void findFillFrom();

    Vec2 frameSize_{};
    Color background_;
    Rect clip_;
    int unblendedBatchesLeft_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
    /// What every opaque piece fills, whatever its size, in the order drawn, and where its vertices start.
    std::vector<Rect> fills_;
    std::vector<std::size_t> fillStarts_;
    std::vector<Rect> scratch_;
    std::vector<float> batchFill_;
    std::size_t fillFrom_ = 0;
};

} // namespace tf
