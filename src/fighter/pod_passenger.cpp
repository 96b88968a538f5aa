#include "fighter/pod_passenger.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace tf {

// Hides a body by switching off its colliders and sprites while a pod stands in its place, and
// reverses that when the pod bursts. board() has to run first, because burstOpen() works on the
// pod and the lists that it fills.
void PodPassenger::board(const GameObject& body) {
    rocketGO = body.scene().instantiate(rocket, body.position(), body.rotation());
    rocketGO->child(1).setActive(false);
    ragdollColliders = body.allBelow<Collider>();
    ragdollSpriteRenderers = body.allBelow<SpriteRenderer>();
    showBody(false);
}

void PodPassenger::burstOpen(float wreckTime) {
    showBody(true);
    rocketGO->child(1).setActive(true);
    rocketGO->child(0).setActive(false);
    // The pod's root loses its own picture and collider but stays active, since the wreck is its
    // child.
    rocketGO->get<SpriteRenderer>()->setEnabled(false);
    rocketGO->get<Collider>()->setEnabled(false);
    rocketGO->destroy(wreckTime);
}

void PodPassenger::showBody(bool shown) {
    // A part may have been destroyed since boarding.
    for (const Ref<Collider>& collider : ragdollColliders)
        if (collider) collider->setEnabled(shown);
    for (const Ref<SpriteRenderer>& sprite : ragdollSpriteRenderers)
        if (sprite) sprite->setEnabled(shown);
}

} // namespace tf
