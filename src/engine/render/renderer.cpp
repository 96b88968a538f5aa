/*
 * Rendering happens in two stages: paint() turns the game's current state into a draw list, then
 * the list is replayed into the window or into an offscreen target. Both public calls run paint()
 * first, because the later steps read only list_. The targets and the caches outlive a frame and
 * are rebuilt when the size, the sample count or the scene no longer fits.
 */
#include "engine/render/renderer.h"

#include "engine/core/freed_memory.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tf {
namespace {

// The returned reference holds until the same optional is reset or asked for another size or
// sample count, either of which destroys the old target.
const RenderTarget& provide(std::optional<RenderTarget>& target, PixelSize size, int samples) {
    if (!target || target->size() != size || target->samples() != samples) target.emplace(size, samples);
    return *target;
}

} // namespace

Renderer::Renderer(Game& game) : game_(game) {
    giveLargeBlocksBack();
}

void Renderer::drawToWindow(PixelSize window) {
    paint();
    // Drawing straight into the window needs equal sizes and no multisampling; the targets are
    // then dropped, and a later capture makes its own again.
    if (game_.display().size() == window && samples() == 0) {
        multisampled_.reset();
        plain_.reset();
        RenderTarget::bindWindow(window);
        program_.draw(list_);
    } else {
        const RenderTarget& frame = drawToTarget(BatchProgram::Rows::bottomFirst);
        RenderTarget::bindWindow(window);
        frame.copyToBound(window);
    }
}

const Bitmap& Renderer::capture() {
    paint();
    drawToTarget(BatchProgram::Rows::topFirst).readTopFirst(captured_);
    return captured_;
}

void Renderer::paint() {
    // Scenes are told apart by name alone, so loading one of the same name again does not by
    // itself empty the caches.
    const Display& display = game_.display();
    // What one scene rasterised is of little use to the next, and its pages would stay as long as the caches.
    const bool newScene = game_.scene().name() != scenePainted_;
    if (!caches_ || newScene || caches_->staleFor(display.size())) caches_.emplace(display.size());
    if (newScene) scenePainted_ = game_.scene().name();
    caches_->nextFrame(display.size());

    const Ref<Camera> camera = Camera::main(game_.scene());
    // Without a camera the background is black and the world is skipped, but the overlay is still
    // drawn.
    list_.begin(display.size(), camera ? camera->background : colors::black);
    Painter painter(list_, *caches_, game_.art(), game_.fonts());
    if (camera) world_.paint(game_.scene(), painter, camera->view());
    if (display.overlay) display.overlay(painter);
    list_.finish();
}

int Renderer::samples() const {
    return RenderTarget::usableSamples(game_.display().antiAliasing);
}

const RenderTarget& Renderer::drawToTarget(BatchProgram::Rows rows) {
    const PixelSize size = game_.display().size();
    const RenderTarget& plain = provide(plain_, size, 0);
    // With zero samples this is the plain target itself, which the address comparison below
    // detects to skip the copy.
    const RenderTarget& first = samples() > 0 ? provide(multisampled_, size, samples()) : plain;
    first.bind();
    program_.draw(list_, rows);
    if (&first != &plain) {
        // Binding has to come before the copy, which writes to whichever target is bound.
        plain.bind();
        first.copyToBound(size);
    }
    return plain;
}

} // namespace tf
