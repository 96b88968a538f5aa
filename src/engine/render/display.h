#pragma once

#include <glm/vec2.hpp>

#include <functional>

namespace tf {

class Painter;

using PixelSize = glm::ivec2;

/// How the game wants to be shown. The window follows it before each frame; without one it still answers.
class Display final {
public:
    static constexpr int defaultFrameRate = 60;
    static constexpr PixelSize defaultSize{1280, 720};

    bool verticalSync = true;
    /// Anything below 1 means the default rate, which holds on faster screens too.
    int targetFrameRate = -1;
    /// The most samples per pixel to spend on the edges of meshes. Sprites, lines and text are smooth
    /// without.
    int antiAliasing = 0;
    /// Paints over the world in every frame.
    std::function<void(Painter&)> overlay;

    /// Of the frame. Pointers and painting are measured in its pixels.
    PixelSize size() const { return size_; }
    /// The largest resolution that the screen supports.
    PixelSize screenSize() const { return screenSize_; }
    int frameRate() const { return targetFrameRate > 0 ? targetFrameRate : defaultFrameRate; }

    /// The one asked for: the size of the window, or in full screen how finely the frame is drawn.
    PixelSize resolution() const { return resolution_; }
    bool fullScreen() const { return fullScreen_; }
    void setResolution(PixelSize resolution, bool fullScreen);
    void setFullScreen(bool fullScreen) { setResolution(resolution_, fullScreen); }

    // For the window, and for tests in its place.
    void setScreenSize(PixelSize size) { screenSize_ = size; }
    /// A full-screen frame keeps the window's shape whatever was asked for, so nothing is ever distorted.
    void fitWindow(PixelSize window);

private:
    PixelSize size_ = defaultSize;
    PixelSize screenSize_ = defaultSize;
    PixelSize resolution_ = defaultSize;
    bool fullScreen_ = false;
};

} // namespace tf
