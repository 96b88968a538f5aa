#pragma once

namespace tf {

class GameObject;

/// The dialog that plays the built-in rewarded video: a parade of the shop's skins, with a tip for each act.
void buildVideoScreen(GameObject& root);

} // namespace tf
