#pragma once

namespace tf {

class Scene;

/// The menu.
void buildLobbyScene(Scene& scene);
/// A match.
void buildMainScene(Scene& scene);

} // namespace tf
