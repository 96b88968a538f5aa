#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

class LineRenderer;

/// How a rope is drawn.
struct RopeLook {
    Color color = colors::white;
    float width = 0.4f;
    float outline = 0;
};

/// Draws the line from the hand to the hook: in the thrower's colour, or, for this device's player, in a
/// colour of its own that is never a fighter's, so that the player's rope stands out from the bots'.
class renderGrapple final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    /// Where the line starts.
    Ref<GameObject> LHT;
    Color color = colors::white;
    RopeLook others;
    RopeLook own;

    void Setup(Color syncedC, bool byLocalPlayer = false);

private:
    void lateUpdate(float dt) override;
};

/// Gives the hook a claw that stays visible when the hook has become part of what it hit.
class SpawnGrappleGraphic final : public Component {
public:
    Template grappleGraphic;

private:
    void start() override;
};

/// Keeps the claw on its hook, and goes with it.
class FollowGrapple final : public Component {
public:
    Ref<GameObject> parent;

private:
    void start() override;
    void lateUpdate(float dt) override;
};

} // namespace tf
