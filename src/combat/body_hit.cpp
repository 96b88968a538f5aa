/*
 * Traces a touched object to the fighter it belongs to, and sprays an effect in the colour of the
 * part. Both work from the object hierarchy, its tags and its names, and store nothing.
 */
#include "combat/body_hit.h"

#include "combat/health_ai.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

namespace tf {
namespace {

/// Red for a part that has no colour of its own.
Color sprayColour(const GameObject& part) {
    Ref<SpriteRenderer> picture = part.get<SpriteRenderer>();
    // A part without a picture may carry it on its first child.
    if (!picture && part.childCount() > 0) picture = part.child(0).get<SpriteRenderer>();
    if (isRootOrLimbEnd(part)) return picture ? picture->color : colors::red;
    if (!picture) log::debug("No sprite found for damage");
    // White counts as no colour here, while the torso and limb ends above keep a white of their
    // own.
    return picture && picture->color != colors::white ? picture->color : colors::red;
}

} // namespace

BodyHit BodyHit::of(GameObject& part) {
    if (part.layer() != layers::bodyPart) return {};
    Ref<GameObject> candidate = part;
    // Depth runs from 0 to 3, so at most four objects are looked at: the part and three ancestors.
    for (int depth = 0; candidate && depth <= deepestPart; ++depth, candidate = candidate->parent())
        if (candidate->tag() == tags::bodyRoot) return {candidate->get<HealthAI>(), depth};
    return {};
}

bool isRootOrLimbEnd(const GameObject& part) {
    return part.tag() == tags::bodyRoot || part.name() == objects::limbEnd;
}

void sprayFromBody(const Template& effect, const Contact& contact) {
    const GameObject& part = *contact.other;
    // Takes x from the first contact point and y from the last, both reversed. With a single point
    // this is simply its normal turned round.
    const Vec2 onward{-contact.points.front().normal.x, -contact.points.back().normal.y};
    GameObject& spray =
        part.scene().instantiate(effect, flat(contact.points.front().position), lookAlong(flat(onward)));
    spray.get<ParticleSystem>()->startColor = sprayColour(part);
}

} // namespace tf
