#pragma once

#include "engine/render/art/bitmap.h"
#include "engine/render/gl/gl_name.h"

#include <glm/vec2.hpp>

namespace tf {

/// A picture in GL's memory that can be drawn into.
class RenderTarget final {
public:
    /// `samples` is 0 or a result of usableSamples().
    RenderTarget(glm::ivec2 size, int samples);

    /// The most samples per pixel that the driver offers without exceeding the wish, or 0. Left to itself it
    /// would round up, and software GL would then spend four samples on a wish for two.
    static int usableSamples(int wish);
    /// Makes the window the place to draw into.
    static void bindWindow(glm::ivec2 size);

    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

    void bind() const;
    /// Copies the picture over whatever is bound, stretched to `size`. A multisampled target can only be
    /// copied to another target of its own size.
    void copyToBound(glm::ivec2 size) const;
    /// The picture as GL stores it, so for one drawn with its top row first, into `picture`, which keeps its
    /// memory when it has the size already. Not for multisampled targets.
    void readTopFirst(Bitmap& picture) const;

private:
    GlName framebuffer_{GlName::Kind::framebuffer};
    GlName colors_{GlName::Kind::renderbuffer};
    glm::ivec2 size_;
    int samples_;
};

} // namespace tf
