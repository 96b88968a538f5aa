#pragma once

#include <glm/vec2.hpp>

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;

namespace tf {

class Bitmap;

/// A window with a current OpenGL ES 3 context. It stays hidden until it is revealed.
class Window final {
public:
    /// An offscreen window needs no display and is only there for its context.
    enum class Kind { onScreen, offscreen };

    /// Throws if there is no display or no OpenGL ES 3.
    Window(Kind kind, const std::string& title);

    /// Of the screen that the window is on.
    glm::ivec2 screenPixels() const;
    /// The area to draw into. On a dense screen it has more pixels than points.
    glm::ivec2 pixels() const;
    /// The same area in the unit of the mouse's position.
    glm::ivec2 points() const;

    void setIcon(const Bitmap& icon);
    void fillScreen();
    /// Leaves full screen. The window never gets larger than the screen.
    void resize(glm::ivec2 pixels);
    void setVerticalSync(bool on);
    /// Without a window manager, nobody else gives a clicked window the keyboard.
    void takeKeyboard();

    void makeCurrent();
    /// Shows the window the first time; after that the player, through the window manager, decides.
    void reveal();
    /// Whether the player has minimised the window since it was revealed.
    bool putAway() const;
    void present();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    float density() const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool fullScreenDue_ = false;
    bool revealed_ = false;
};

/// Shows a failure that stops the game in a box of its own, for a player who started it from a desktop and
/// sees no terminal. Returns once the box is closed, at once where there is no display, and at the latest
/// after `patience`, so that a start from a script, with nobody to close the box, still comes to an end.
void showFailure(const std::string& title, const std::string& message, std::chrono::seconds patience);

} // namespace tf
