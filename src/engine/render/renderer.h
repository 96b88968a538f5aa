#pragma once

#include "engine/render/display.h"
#include "engine/render/draw/raster_caches.h"
#include "engine/render/draw/standing_layers.h"
#include "engine/render/draw/world_pass.h"
#include "engine/render/gl/batch_program.h"
#include "engine/render/gl/render_target.h"

#include <optional>
#include <string>

namespace tf {

class Game;

/// Draws one game's world and overlay, in the GL context that is current when it is made.
class Renderer final {
public:
    explicit Renderer(Game& game);

    /// Fills a window of that size with the game as it is now.
    void drawToWindow(PixelSize window);
    /// Draws the game as it is now into memory.
    Bitmap capture();

    /// Of the last frame.
    int drawCalls() const { return static_cast<int>(list_.batches().size()); }
    /// Of the last frame: how many of its vertices were shown from the picture of its standing back layers
    /// instead of being drawn.
    int verticesFromPicture() const { return verticesFromPicture_; }
    /// On by default. Off, every frame is drawn in full, which is what a frame drawn from the picture has to
    /// equal.
    void keepStandingLayers(bool keep) { keepStandingLayers_ = keep; }

private:
    void paint();
    int samples() const;
    const RenderTarget& drawToTarget(BatchProgram::Rows rows);
    void fill(const RenderTarget* frame, BatchProgram::Rows rows);
    StandingLayers::Plan planStanding(BatchProgram::Rows rows);

    Game& game_;
    BatchProgram program_;
    DrawList list_;
    WorldPass world_;
    std::optional<RasterCaches> caches_;
    std::string scenePainted_;
    std::optional<RenderTarget> multisampled_;
    std::optional<RenderTarget> plain_;
    StandingLayers standing_;
    std::optional<RenderTarget> standingPicture_;
    BatchProgram::Rows standingRows_ = BatchProgram::Rows::bottomFirst;
    bool keepStandingLayers_ = true;
    int verticesFromPicture_ = 0;
};

} // namespace tf
