#include "engine/render/offscreen_renderer.h"

#include "engine/render/renderer.h"
#include "engine/render/window/window.h"

namespace tf {

OffscreenRenderer::OffscreenRenderer(Game& game)
    : window_(std::make_unique<Window>(Window::Kind::offscreen, "")),
      renderer_(std::make_unique<Renderer>(game)) {}

// Several may live side by side, each with a context of its own.
OffscreenRenderer::~OffscreenRenderer() {
    window_->makeCurrent();
}

const Bitmap& OffscreenRenderer::capture() {
    window_->makeCurrent();
    return renderer_->capture();
}

int OffscreenRenderer::drawCalls() const {
    return renderer_->drawCalls();
}

} // namespace tf
