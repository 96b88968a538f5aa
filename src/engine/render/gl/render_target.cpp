/*
 * Keeps a picture in a framebuffer with a single RGBA8 renderbuffer, to be drawn into and then
 * blitted onward or read back. Drawing changes only the draw binding, and copying and reading
 * change only the read binding. One target can therefore be the source while another, or the
 * window, stays bound as the destination.
 */
#include "engine/render/gl/render_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tf {
namespace {

void bindForDrawing(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, colors_.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    // Attaching and checking act on the bound framebuffer, so binding comes first. The new target
    // stays bound for drawing afterwards.
    bind();
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors_.get());
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OpenGL cannot draw at this resolution");
}

int RenderTarget::usableSamples(int wish) {
    // With 8, 4 and 2 offered, a wish of 5 gives 4 and a wish of 1 gives 0. Entries that the
    // driver leaves unfilled stay 0 and are passed over.
    std::array<GLint, 16> offered{}; // The driver lists them from most to fewest.
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, offered.size(), offered.data());
    const auto usable =
        std::ranges::find_if(offered, [wish](int count) { return count > 1 && count <= wish; });
    return usable == offered.end() ? 0 : *usable;
}

void RenderTarget::bindWindow(glm::ivec2 size) {
    bindForDrawing(0, size);
}

void RenderTarget::bind() const {
    bindForDrawing(framebuffer_.get(), size_);
}

void RenderTarget::copyToBound(glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == size_ ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::readTopFirst(Bitmap& picture) const {
    if (picture.width() != size_.x || picture.height() != size_.y) picture = Bitmap(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    // At four bytes per pixel the rows fit GL's default pack alignment of 4, so no padding comes
    // between them.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
}

} // namespace tf
