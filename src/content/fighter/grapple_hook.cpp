#include "content/fighter/grapple_hook.h"

#include "content/fighter/dust.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/grapple_activator_ai.h"
#include "fighter/render_grapple.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr float radius = 0.6f;
/// The fighters' own outline weight, so that the rope reads against a pale sky as well as a dark cave.
constexpr RopeLook othersRope{.width = 0.4f, .outline = 0.2f};
/// A pale mint that no fighter wears, bright against every dark backdrop, with a heavier outline than the
/// others' for every pale one.
constexpr RopeLook ownRope{.color = Color::hex(0xb8ffe0), .width = 0.5f, .outline = 0.3f};

void buildClaw(GameObject& claw) {
    claw.add<SpriteRenderer>(Sprite("fighter/hook")).material.keepAccents = true;
    claw.add<FollowGrapple>();
}

void buildHook(GameObject& hook) {
    auto& activator = hook.add<GrappleActivatorAI>();
    // With this mass and drag the hook reaches about 60 before it is drawn back.
    furnishHook(activator, 0.04f, 4.0f);
    activator.particle = hookSparksTemplate();
    activator.audioSource = hook.add<AudioSource>();
    activator.grappleSwoosh = AudioClip("fighter/grapple_swoosh");
    activator.grappled = AudioClip("fighter/grapple_hit");
    activator.grappleFail = AudioClip("fighter/grapple_fail");
}

} // namespace

void furnishHook(Hook& activator, float mass, float drag) {
    GameObject& hook = activator.object();
    hook.setLayer(layers::flyingHook);
    hook.add<Collider>(SphereShape{radius});
    auto& body = hook.add<RigidBody>(mass);
    body.drag = drag;
    body.gravityScale = 0.0f;
    body.turnsAbout = {};
    body.sweptRadius = radius * 0.8f;
    activator.rb = body;
    activator.rend = hook.add<SpriteRenderer>(Sprite("effects/glow"));

    auto& line = hook.add<LineRenderer>();
    line.order = -1;
    line.width = othersRope.width;
    line.outline = othersRope.outline;
    auto& rope = hook.add<renderGrapple>();
    rope.lineRenderer = line;
    rope.others = othersRope;
    rope.own = ownRope;
    hook.add<SpawnGrappleGraphic>().grappleGraphic = {"GrappleClaw", buildClaw};
}

Template grappleHookTemplate() {
    return {"Grapple", buildHook};
}

} // namespace tf
