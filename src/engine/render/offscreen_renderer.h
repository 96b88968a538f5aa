#pragma once

#include "engine/render/art/bitmap.h"

#include <memory>

namespace tf {

class Game;
class Renderer;
class Window;

/// Draws a game into memory, exactly as a window would show it. Needs OpenGL but no display.
class OffscreenRenderer final {
public:
    explicit OffscreenRenderer(Game& game);
    ~OffscreenRenderer();

    /// The game as it is now, at the size of its display, until the next capture.
    const Bitmap& capture();
    /// Of the last capture.
    int drawCalls() const;

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace tf
