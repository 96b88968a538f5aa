#pragma once

namespace tf {

class GameObject;
class Scene;
struct Biome;

/// Gives a camera rig its SpawnBackgrounds, and the ColorBack that must be its first child.
void addBackdrop(GameObject& cameraRig);

/// The menu's rig makes no backdrop, so its scene brings one.
void addMenuBackdrop(Scene& scene, const Biome& biome);

} // namespace tf
