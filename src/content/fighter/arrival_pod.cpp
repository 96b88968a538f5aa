/*
 * Assembles the pod that brings a fighter into the arena, and the beam of light that goes with it.
 * The capsule and the two halves of the broken shell are pictures below one physics body, moved by
 * single-state animators whose pose functions compute the place from t. buildPodShell makes the
 * body and its pictures, and buildPod adds the RocketMove and its sounds, so the shell can be used
 * without them.
 */
#include "content/fighter/arrival_pod.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/rocket_move.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec3 inFront{0.0f, 0.0f, -1.0f};
constexpr Color fire = Color::hex(0xffb347);

void play(GameObject& object, float duration, std::function<void(float)> pose) {
    object.add<Animator>().addState({"Play", std::move(pose), duration});
}

/// The pod stands where its passenger will; only the picture comes down from the sky.
void buildCapsule(GameObject& capsule) {
    constexpr float dropHeight = 45.0f;
    constexpr float dropTime = 0.2f;
    capsule.add<SpriteRenderer>(Sprite("fighter/pod"));
    capsule.addChild("Flame", {0.0f, -6.2f, 0.1f}).add<SpriteRenderer>(Sprite("fighter/pod_flame"));
    play(capsule, dropTime, [&capsule](float t) {
        // The square makes the capsule slow down as it lands: t = 0 gives a height of 45, t = 0.5
        // gives 11.25 and t = 1 gives 0.
        capsule.setLocalPosition(inFront + axis::up * dropHeight * (1.0f - t) * (1.0f - t));
    });
}

void addShellHalf(GameObject& wreck, float side) {
    constexpr float flightTime = 0.5f;
    GameObject& half = wreck.addChild("Half");
    auto& sprite = half.add<SpriteRenderer>(Sprite("fighter/pod_half"));
    play(half, flightTime, [&half, &sprite, side](float t) {
        // The half flies outwards in an arc: it starts 1.7 from the middle, is 11.7 out and 2.5 up
        // at t = 0.5, and ends 21.7 out and 4 below its start.
        const Vec3 place{side * (1.7f + 20.0f * t), 14.0f * t - 18.0f * t * t, 0.0f};
        // A side of -1 also mirrors the picture, so one sprite serves for both halves.
        half.setLocalPose({place, rotationZ(-side * 110.0f * t), {side, 1.0f, 1.0f}});
        // The cube keeps the half nearly solid at first: the alpha is 0.875 at t = 0.5 and 0 at t
        // = 1.
        sprite.color.a = 1.0f - t * t * t;
    });
}

void buildWreck(GameObject& wreck) {
    for (const float side : {-1.0f, 1.0f}) addShellHalf(wreck, side);
    auto& blast = wreck.add<ParticleSystem>();
    blast.startColor = fire;
    blast.burst = 16;
    blast.radius = 2.0f;
    blast.lifetime = {0.25f, 0.48f};
    blast.speed = {20.0f, 50.0f};
    blast.drag = 4.0f;
    blast.size = {2.0f, 4.0f};
    blast.endSize = 0.4f;
}

void buildPod(GameObject& pod) {
    buildPodShell(pod);
    auto& move = pod.add<RocketMove>();
    move.audioSource = pod.add<AudioSource>();
    move.audioSource->clip = AudioClip("fighter/pod_engine");
    move.explosion = AudioClip("fighter/pod_explosion");
}

} // namespace

void buildPodShell(GameObject& pod) {
    pod.setLayer(layers::pod);
    pod.add<RigidBody>(10.0f).gravityScale = 0.0f;
    pod.add<Collider>(SphereShape{2.0f});
    pod.add<SpriteRenderer>(Sprite("effects/ring"), fire);
    buildCapsule(pod.addChild("Capsule", inFront));
    buildWreck(pod.addChild("Wreck", inFront));
}

Template podTemplate() {
    return {"Pod", buildPod};
}

Template podBeamTemplate() {
    return {"PodBeam", [](GameObject& beam) {
                beam.addChild("Light", {0.0f, 12.0f, 1.0f}).add<SpriteRenderer>(Sprite("fighter/pod_beam"));
            }};
}

} // namespace tf
