#pragma once

#include "engine/render/material.h"
#include "engine/scene/game_object.h"

#include <span>

namespace tf {

class Collider;
class RigidBody;
class SpriteRenderer;

/// A grapple hook: it flies, sticks to what it hits, and is drawn back if it finds no hold.
class Hook : public Component {
public:
    struct Throw {
        Ref<GameObject> lineStart; ///< Its parent is the hand that the line pulls.
        Color colour;
        Vec3 direction;
        float force;
        std::span<const Ref<Collider>> thrower; ///< What the hook passes through.
    };

    Ref<RigidBody> rb;
    Ref<SpriteRenderer> rend;
    Material invisible = Material::invisible();
    /// It tells its thrower's balance when it holds.
    bool onLocal = true;

    Ref<GameObject> hand;
    bool Collided = false;
    /// It is being drawn back.
    bool backTime = false;

    void launch(const Throw& how);
    void Setup(Color syncedC);
    /// The direction from b to a, in degrees.
    static float AngleBetweenPoints(Vec2 a, Vec2 b) { return angleOf(a - b); }

protected:
    Routine endTime(float flightTime);
    /// Sticks to the target, or turns back and returns false if that gives no hold.
    bool bite(GameObject& target);
    void pullTarget(float dt);
    /// Pushes the hook toward the hand, and lets go when it is there.
    void drawBack(float force, float dt);
    virtual void letGo();
    Vec3 line() const { return flat(object().position() - hand->position()); }

    Ref<GameObject> hitTarg;

private:
    virtual void setGrappled(bool holding) = 0;

    bool attractable = true;
};

} // namespace tf
