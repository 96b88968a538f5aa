#pragma once

#include <string>

namespace tf {

class Game;

/// Opens a window and plays the game in it until it quits, the window is closed, or SIGINT or SIGTERM
/// arrives. Throws, with one line for the player, if there is no display or no OpenGL or a picture is
/// missing.
void playInWindow(Game& game, const std::string& title);

} // namespace tf
