#include "engine/render/renderer.h"

#include "engine/core/freed_memory.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tf {
namespace {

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
    if (game_.display().size() == window && samples() == 0) {
        multisampled_.reset();
        plain_.reset();
        fill(nullptr, BatchProgram::Rows::bottomFirst);
    } else {
        const RenderTarget& frame = drawToTarget(BatchProgram::Rows::bottomFirst);
        RenderTarget::bindWindow(window);
        frame.copyToBound(window);
    }
}

Bitmap Renderer::capture() {
    paint();
    return drawToTarget(BatchProgram::Rows::topFirst).readTopFirst();
}

void Renderer::paint() {
    const Display& display = game_.display();
    // What one scene rasterised is of little use to the next, and its pages would stay as long as the caches.
    const bool newScene = game_.scene().name() != scenePainted_;
    if (!caches_ || newScene || caches_->staleFor(display.size())) {
        caches_.emplace(display.size());
        // New textures may take the places of old ones.
        standing_.forget();
    }
    if (newScene) scenePainted_ = game_.scene().name();
    caches_->nextFrame(display.size());

    const Ref<Camera> camera = Camera::main(game_.scene());
    list_.begin(display.size(), camera ? camera->background : colors::black);
    Painter painter(list_, *caches_, game_.art(), game_.fonts());
    if (camera) world_.paint(game_.scene(), painter, camera->view());
    if (display.overlay) display.overlay(painter);
    list_.dropHidden();
}

int Renderer::samples() const {
    return RenderTarget::usableSamples(game_.display().antiAliasing);
}

const RenderTarget& Renderer::drawToTarget(BatchProgram::Rows rows) {
    const PixelSize size = game_.display().size();
    const RenderTarget& plain = provide(plain_, size, 0);
    if (samples() == 0) {
        fill(&plain, rows);
        return plain;
    }
    // A picture cannot be copied into a multisampled target, so every frame is drawn in full.
    standing_.forget();
    verticesFromPicture_ = 0;
    const RenderTarget& multisampled = provide(multisampled_, size, samples());
    multisampled.bind();
    program_.draw(list_, rows);
    plain.bind();
    multisampled.copyToBound(size);
    return plain;
}

/// Fills the frame, the window's if it is null, starting from the picture of its standing back layers if it
/// has any. The copy is exact, so the frame is the same as if all of it had been drawn.
void Renderer::fill(const RenderTarget* frame, BatchProgram::Rows rows) {
    const PixelSize size = game_.display().size();
    const auto bindFrame = [&] { frame ? frame->bind() : RenderTarget::bindWindow(size); };
    const StandingLayers::Plan plan = planStanding(rows);
    verticesFromPicture_ = plan.redraw ? 0 : plan.kept;
    if (plan.kept == 0) {
        bindFrame();
        return program_.draw(list_, rows);
    }
    const RenderTarget& picture = provide(standingPicture_, size, 0);
    if (plan.redraw) {
        picture.bind();
        program_.drawBefore(list_, rows, plan.kept);
    }
    bindFrame();
    picture.copyToBound(size);
    program_.drawFrom(list_, rows, plan.kept);
}

StandingLayers::Plan Renderer::planStanding(BatchProgram::Rows rows) {
    if (!keepStandingLayers_ || rows != standingRows_) standing_.forget();
    standingRows_ = rows;
    if (!keepStandingLayers_) {
        standingPicture_.reset();
        return {};
    }
    return standing_.next(list_);
}

} // namespace tf
