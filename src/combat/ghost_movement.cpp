/*
 * Moves a dead player's view and control over to their ghost. Gaining authority brings the camera,
 * the stick and the chunk loaders; `start` sets the area and the colour whether or not this peer
 * has authority. The physics step then pushes the ghost, if a stick was found.
 */
#include "combat/ghost_movement.h"

#include "engine/net/network_transform.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/joystick.h"
#include "fighter/cam_control.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/colour_setter_ai.h"
#include "shared/names.h"
#include "world/arena_catalogue.h"
#include "world/chunk_load.h"

namespace tf {

void GhostMovement::authorityGained() {
    object().setTag(tags::ownGhost);
    takeOverCamera();
    if (const Ref<GameObject> stick = scene().find(objects::actionStick)) joystick = stick->get<Joystick>();
    for (const Ref<ChunkLoad>& loader : scene().all<ChunkLoad>()) loader->local = object();
}

void GhostMovement::takeOverCamera() {
    // The body may be unset or without a camera; the ghost gets its new one regardless.
    const Ref<CamControl> bodyCamera = *parent ? (*parent)->get<CamControl>() : nullptr;
    if (bodyCamera && bodyCamera->cameraGO) bodyCamera->cameraGO->destroy();
    scene().instantiate(cameraGO, object().position()).get<CamFollowAI>()->parent = object();
}

/// A ghost keeps a pale shade of the colour that its player had.
void GhostMovement::start() {
    // Half way to white: pure red (1, 0, 0) becomes (1, 0.5, 0.5).
    constexpr float paleness = 0.5f;
    object().get<NetworkTransform>()->area = shared<ArenaCatalogue>().reach();
    const Ref<ColourSetterAI> looks = *parent ? (*parent)->get<ColourSetterAI>() : nullptr;
    if (looks)
        object().get<SpriteRenderer>()->color = lerp<Color>(looks->m_NewColor, colors::white, paleness);
}

void GhostMovement::physicsStep(float) {
    // The push grows with the deflection: half of it at the default force gives 100.
    if (joystick && hasAuthority()) rb->addForce(flat(joystick->direction()) * force);
}

} // namespace tf
