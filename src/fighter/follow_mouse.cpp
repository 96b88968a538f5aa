/*
 * Moves its object to the pointer's world position in each physics step once it has a camera.
 * Without one, it takes the main camera as soon as its body has authority here.
 */
#include "fighter/follow_mouse.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "fighter/ai_setup.h"

namespace tf {

void followMouse::physicsStep(float) {
    if (cam) return object().setPosition(cam->screenToWorld(input().pointerPosition()));
    const Ref<AISetup> body = object().nearest<AISetup>();
    if (body && body->hasAuthority()) cam = Camera::main(scene());
}

} // namespace tf
