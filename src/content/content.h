#pragma once

namespace tf {

class Game;

/// Makes a bare Game into Tumblefire: loads the definitions, registers templates and scenes, and asks
/// for the menu. Throws if a definition is bad.
void installContent(Game& game);

} // namespace tf
