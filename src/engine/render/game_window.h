#pragma once

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/window/event_pump.h"
#include "engine/render/window/window.h"

#include <optional>
#include <string>
#include <utility>

namespace tf {

class Game;

/// A game's window: it passes the window's events on, follows the display's settings and shows the frames.
/// The game's own loop drives one, and so does a test that wants to draw as a player's screen does.
class GameWindow final {
public:
    /// Throws, with one line for the player, if there is no display or no OpenGL ES 3.
    GameWindow(Game& game, const std::string& title, Window::Kind kind = Window::Kind::onScreen);

    /// Before a frame: hands the game what has happened in the window since the last one.
    void takeEvents();
    /// When the frame is ready to be shown.
    void show();

private:
    void followDisplay();

    Game& game_;
    Window window_;
    Renderer renderer_{game_};
    EventPump events_{game_, window_};
    std::optional<std::pair<PixelSize, bool>> mode_;
    std::optional<bool> verticalSync_;
    bool putAway_ = false;
};

} // namespace tf
