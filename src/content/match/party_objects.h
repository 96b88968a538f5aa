#pragma once

namespace tf {

class GameObject;
class Scene;

/// Adds "_NetworkManager", unless it has been kept from an earlier scene.
void addNetworkManager(Scene& scene);

/// Gives the finished menu its part in a party: the loading cover, the level change, and the lock on
/// a guest's play button.
void addPartyFlow(GameObject& canvas);

} // namespace tf
