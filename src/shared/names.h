/*
 * Gathers the strings and numbers that lookups compare against, so that both sides of a lookup
 * share one spelling. Objects are found by name, groups by tag, and physics queries pick layers
 * through a bit mask. The text has to match the scene's own names exactly, suffixes such as
 * `(Clone)` included: a mismatch still compiles and shows only as a lookup that finds nothing.
 */
#pragma once

#include <string_view>

// The names, tags and layers by which components find each other.
namespace tf {

namespace scenes {
inline constexpr std::string_view lobby = "Lobby";
inline constexpr std::string_view main = "Main";
} // namespace scenes

namespace objects {
// `findListener` tries this name first and falls back on `demoFighter`, so sounds are heard from
// the player whenever one exists.
inline constexpr std::string_view localPlayer = "LocalPlayer";
inline constexpr std::string_view otherPlayer = "Player(Clone)";
inline constexpr std::string_view demoFighter = "LoadingPlayer";
inline constexpr std::string_view aimPoint = "AIAim";
// Looked up under the served body by `SyncMoveStateAI::findBody`, which takes a `PlayerMovementAI`
// from it.
inline constexpr std::string_view skeleton = "Physics AnimatorAI";
inline constexpr std::string_view lowerBody = "Lower Body";
inline constexpr std::string_view limbEnd = "LimbEnd";
inline constexpr std::string_view muzzle = "Bullet Positioner";
inline constexpr std::string_view nameTag = "Nametag(Clone)";
inline constexpr std::string_view camera = "Main Camera(Clone)";
inline constexpr std::string_view localConnection = "LocalConnection";
inline constexpr std::string_view localLobbyConnection = "LocalConnectionLobby";
inline constexpr std::string_view networkManager = "_NetworkManager";
inline constexpr std::string_view terrain = "Terrain";
// `SpawnBackgrounds::FindTerrain` climbs the parents until it meets this name, then reads the
// biome from child 0.
inline constexpr std::string_view terrainLoader = "TerrainLoader(Clone)";
inline constexpr std::string_view items = "Items";
inline constexpr std::string_view inventory = "Inventory";
inline constexpr std::string_view menuCanvas = "Canvas";
inline constexpr std::string_view matchCanvas = "PlayerUI";
inline constexpr std::string_view playersLeft = "PlayersLeft";
inline constexpr std::string_view actionStick = "RightJ";
} // namespace objects

namespace tags {
inline constexpr std::string_view bodyRoot = "PosRelay";
inline constexpr std::string_view worldWeapon = "WeaponItem";
inline constexpr std::string_view terrainPart = "TerrainPart";
inline constexpr std::string_view chunk = "Chunk";
inline constexpr std::string_view treeTop = "TreeTop";
inline constexpr std::string_view noGrapple = "NoGrapple";
inline constexpr std::string_view noAttract = "NoAttract";
inline constexpr std::string_view breakable = "Breakable";
inline constexpr std::string_view ownGhost = "ghostLocal";
inline constexpr std::string_view mainCamera = "MainCamera";
} // namespace tags

namespace layers {
inline constexpr int scenery = 0; ///< Whatever has no layer of its own.
// A layer serves as a bit position in an unsigned mask, so a new one must be unused and below 32.
inline constexpr int projectile = 9;
inline constexpr int heldWeapon = 10;
inline constexpr int worldWeapon = 11;
inline constexpr int ground = 12;
inline constexpr int pod = 13;
inline constexpr int stuckHook = 14;
inline constexpr int flyingHook = 15;
inline constexpr int support = 16; ///< A limb that touches it counts as standing.
inline constexpr int debris = 17;  ///< Casings and dropped magazines.
inline constexpr int relayBody = 18;
inline constexpr int relayPlaceholder = 19;
inline constexpr int ghost = 20;
inline constexpr int bodyPart = 24;

// Bit 12 alone, 4096, so the ray that looks for the biome passes through bodies, weapons and
// debris.
inline constexpr unsigned groundMask = 1u << ground;
} // namespace layers

/// The material float that shows (1) and hides (0) muzzle flashes and jet flames.
inline constexpr std::string_view effectSwitch = "Vector1_B173D9FB";

} // namespace tf
