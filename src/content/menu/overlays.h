#pragma once

namespace tf {

class GameObject;

/// What shows over both scenes, on the canvas that outlives them: the frame counter and the achievement
/// pop-up.
void addOverlays(GameObject& canvas);

} // namespace tf
