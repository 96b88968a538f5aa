/*
 * Picks the camera to show and derives its view from the display's current size.
 */
#include "engine/render/camera.h"

#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace tf {

Ref<Camera> Camera::main(const Scene& scene) {
    Ref<Camera> youngest;
    scene.forEachRunning<Camera>([&](Camera& camera) { youngest = camera; });
    return youngest;
}

View Camera::view() const {
    const Vec2 frameSize = display().size();
    // A frame 720 pixels high at size 5 gives 72 pixels per world unit.
    return {Vec2(object().drawnPose().position) + shake, frameSize.y / (2 * orthographicSize), frameSize};
}

} // namespace tf
