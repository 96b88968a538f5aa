#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

class Collider;
class SpriteRenderer;

/// What hides a body in an arrival pod, and lets it out again.
class PodPassenger {
public:
    /// The pod. Its first child shows until it opens, its second from then on.
    Template rocket;
    Ref<GameObject> rocketGO;

protected:
    /// Makes the pod where the body is, and switches the body's pictures and colliders off.
    void board(const GameObject& body);
    /// Shows the body and the wreck, which goes after that time.
    void burstOpen(float wreckTime);

private:
    void showBody(bool shown);

    std::vector<Ref<Collider>> ragdollColliders;
    std::vector<Ref<SpriteRenderer>> ragdollSpriteRenderers;
};

} // namespace tf
