/*
 * Draws a grapple's rope each frame and keeps a separate claw object at its hook end. The hook
 * spawns the claw, which copies the rope's colour once at its start and from then on follows the
 * hook's drawn position.
 */
#include "fighter/render_grapple.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace tf {

void renderGrapple::Setup(Color syncedC, bool byLocalPlayer) {
    const RopeLook& look = byLocalPlayer ? own : others;
    color = byLocalPlayer ? own.color : syncedC;
    lineRenderer->material.setColor(Material::mainColor, color);
    lineRenderer->width = look.width;
    lineRenderer->outline = look.outline;
}

void renderGrapple::lateUpdate(float) {
    const Vec3 end = object().drawnPose().position;
    // Without a hand both points fall on the hook, so the line has no length.
    lineRenderer->points = {LHT ? LHT->drawnPose().position : end, end};
}

void SpawnGrappleGraphic::start() {
    // The claw needs its parent by its first update, or it destroys itself.
    scene()
        .instantiate(grappleGraphic, object().position(), object().rotation())
        .get<FollowGrapple>()
        ->parent = object();
}

void FollowGrapple::start() {
    if (parent) object().get<SpriteRenderer>()->color = parent->get<renderGrapple>()->color;
}

// Not in the physics step: the hook is drawn between steps, and the claw has to be where the line ends.
void FollowGrapple::lateUpdate(float) {
    if (!parent) return object().destroy();
    const Vec3 end = parent->drawnPose().position;
    object().setPosition(end);
    // The claw points away from the hand; without a hand it keeps its last angle.
    if (const Ref<GameObject> hand = parent->get<renderGrapple>()->LHT)
        object().setAngle(angleOf(end - hand->position()));
}

} // namespace tf
