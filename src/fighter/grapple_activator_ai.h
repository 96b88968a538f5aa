#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

class KeyControl;
class RigidBody;
class SpriteRenderer;

/// The grapple hook: it flies, sticks, pulls hand and target together, and comes back if it finds no hold.
/// Every peer makes its own for every body.
class GrappleActivatorAI final : public Component {
public:
    Ref<RigidBody> rb;
    Ref<SpriteRenderer> rend;
    Material invisible = Material::invisible();
    Template particle;
    Ref<AudioSource> audioSource;
    AudioClip grappleSwoosh;
    AudioClip grappled;
    AudioClip grappleFail;
    /// It tells the body's balance when it holds.
    bool onLocal = true;

    // Set by the launcher.
    Ref<GameObject> hand;
    /// The body's root.
    Ref<GameObject> parent;

    bool Collided = false;
    /// It is being drawn back.
    bool backTime = false;

    void Setup(Color syncedC);
    /// The direction from b to a, in degrees.
    static float AngleBetweenPoints(Vec2 a, Vec2 b) { return angleOf(a - b); }

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;

    Routine endTime();
    void stickTo(GameObject& target);
    void pull(Vec3 direction, float dt);
    void drawBack(Vec3 direction, float dt);
    void letGo();
    void setGrappled(bool holding);

    Ref<KeyControl> control_;
    Ref<GameObject> hitTarg;
    bool attractable = true;
};

} // namespace tf
