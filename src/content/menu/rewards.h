#pragma once

namespace tf {

class GameObject;

/// The balance and the button that offers a video, in the top right corner.
void addWallet(GameObject& parent);
/// The daily greeting, and the rewarded videos with their built-in clip.
void addRewards(GameObject& canvas);

} // namespace tf
