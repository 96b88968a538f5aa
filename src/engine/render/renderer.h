#pragma once

#include "engine/render/display.h"
#include "engine/render/draw/raster_caches.h"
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
    /// Draws the game as it is now into memory. The picture stays until the next capture, which reuses its
    /// memory: a fresh one in every frame would have the system find and clear its pages anew.
    const Bitmap& capture();

    /// Of the last frame.
    int drawCalls() const { return static_cast<int>(list_.batches().size()); }

private:
    void paint();
    int samples() const;
    const RenderTarget& drawToTarget(BatchProgram::Rows rows);

    Game& game_;
    BatchProgram program_;
    DrawList list_;
    WorldPass world_;
    std::optional<RasterCaches> caches_;
    std::string scenePainted_;
    std::optional<RenderTarget> multisampled_;
    std::optional<RenderTarget> plain_;
    Bitmap captured_;
};

} // namespace tf
