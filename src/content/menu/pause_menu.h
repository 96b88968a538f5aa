#pragma once

namespace tf {

class GameObject;
class Scene;

/// "Pause" in a match: the pause menu and the button that opens it, on a canvas of their own.
void addMatchPauseMenu(Scene& scene);
/// Gives "Pause" in the menu its panel, after the first child that it already has and hides while open.
void makeMenuPauseMenu(GameObject& root);

} // namespace tf
