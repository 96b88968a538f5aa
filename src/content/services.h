#pragma once

namespace tf {

class Game;
class Scene;

/// Gives the game its local providers of videos, achievements and crash reports.
void provideServices(Game& game);

/// What both scenes need of them.
void addServices(Scene& scene);

} // namespace tf
