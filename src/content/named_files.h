#pragma once

namespace tf {

class Game;

/// Loads every picture and sound that a definition names, so that a missing or broken file stops the game
/// at its start, with the file's name, rather than when it is first shown or heard.
void checkNamedFiles(Game& game);

} // namespace tf
