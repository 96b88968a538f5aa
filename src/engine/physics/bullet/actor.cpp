/*
 * Keeps one Bullet rigid body in step with a game object and its colliders. Changes only mark the
 * actor and put it on the shared `stale_` list; `refresh` then teleports the solid, or rebuilds it
 * with new shapes and mass. Around a step, `beginStep` copies velocities into Bullet,
 * `applyForces` adds the gathered forces, and `endStep` carries the result back to the body and
 * its object. These last three need an actor with a body.
 */
#include "engine/physics/bullet/actor.h"

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace tf {
namespace {

/// Far above anything in play; it keeps a runaway body's numbers finite.
constexpr float topSpeed = 2000.0f;

bool nearlyEqual(const Pose& a, const Pose& b) {
    constexpr float tolerance = 2e-3f;
    // A rotation and its negative are the same turn, hence `abs`. The dot product is the cosine of
    // half the angle between the two, so turns of less than about 0.3 degrees count as equal.
    return glm::distance(a.position, b.position) < tolerance && glm::distance(a.scale, b.scale) < tolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - tolerance * tolerance;
}

/// Bullet wants the share of speed that is lost in one second.
double damping(float drag) {
    // Bullet scales speed by (1 - damping)^dt, which makes this exp(-drag * dt). Drag 1 gives
    // 0.632, so about 37% of the speed is left after a second, however long the substeps are.
    return 1.0 - std::exp(-drag);
}

} // namespace

Actor::Actor(btDiscreteDynamicsWorld& world, std::vector<Actor*>& stale, GameObject& object, RigidBody* body)
    : world_(world), stale_(stale), object_(object), body_(body) {
    solid_.setUserPointer(this);
    // Otherwise entering the world would replace the body's own scaled gravity with the world's.
    solid_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    invalidate(true);
}

Actor::~Actor() {
    if (queued_) std::erase(stale_, this);
    if (solid_.isInWorld()) world_.removeRigidBody(&solid_);
}

Collider& Actor::colliderAt(int index) const {
    // Bullet gives -1 for a shape that is no compound, which lands on the first piece.
    return *pieces_[index >= 0 && index < std::ssize(pieces_) ? index : 0].collider;
}

Pose Actor::frame() const {
    const Pose& pose = object_.pose();
    return {body_ ? pose.apply(body_->centreOfMass) : pose.position, pose.rotation};
}

Pose Actor::placementOf(const Collider& collider) const {
    return (collider.object().pose() * Pose{collider.centre()}).relativeTo(frame());
}

void Actor::add(Collider& collider) {
    pieces_.push_back({&collider, {}});
    invalidate(true);
}

void Actor::remove(Collider& collider) {
    std::erase_if(pieces_, [&](const Piece& piece) { return piece.collider == &collider; });
    invalidate(true);
}

bool Actor::hasShifted(const Collider& collider) const {
    const Pose& placement = std::ranges::find(pieces_, &collider, &Piece::collider)->placement;
    // A collider on the actor's own object moves and turns along with it, so only a change of
    // scale counts.
    if (&collider.object() == &object_)
        return !nearlyEqual({.scale = placement.scale}, {.scale = object_.pose().scale});
    return !nearlyEqual(placement, placementOf(collider));
}

void Actor::invalidate(bool rebuild) {
    // A teleport asked for later must not cancel a rebuild that is still due.
    needsRebuild_ |= rebuild;
    if (!std::exchange(queued_, true)) stale_.push_back(this);
}

void Actor::refresh() {
    queued_ = false;
    const Pose place = frame();
    const btTransform transform = toBullet(place.position, place.rotation);
    solid_.setWorldTransform(transform);
    solid_.setInterpolationWorldTransform(transform);
    if (std::exchange(needsRebuild_, false))
        rebuild();
    else
        world_.updateSingleAabb(&solid_);
}

// Leaving and entering the world also makes Bullet ask again what collides with what.
void Actor::rebuild() {
    if (solid_.isInWorld()) world_.removeRigidBody(&solid_);
    // `buildShape` frees the old shapes, so the solid must have left the world by now.
    solid_.setCollisionShape(&buildShape());
    solid_.setMassProps(0.0, {0.0, 0.0, 0.0});
    solid_.setLinearVelocity({0.0, 0.0, 0.0});
    solid_.setAngularVelocity({0.0, 0.0, 0.0});
    solid_.setFriction(pieces_.empty() ? 0.0f : colliderAt(0).friction);
    // Bounciness multiplies, so with 1 for what stands still the moving side decides.
    solid_.setRestitution(moves() && !pieces_.empty() ? colliderAt(0).bounciness : 1.0f);
    if (moves()) applyBodySettings();
    solid_.updateInertiaTensor();
    // Forced, because Bullet's plain setter cannot leave DISABLE_DEACTIVATION when a moving body
    // turns kinematic.
    solid_.forceActivationState(moves() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    solid_.setUserIndex(static_cast<int>(layers()));
    // Comes last, since Bullet sorts the solid into static or moving by the mass it has on
    // entering.
    world_.addRigidBody(&solid_);
}

// A collider's layer changes only with a rebuild, since moving to another layer counts as reparenting.
unsigned Actor::layers() const {
    unsigned layers = 0;
    for (const Piece& piece : pieces_) layers |= 1u << piece.collider->object().layer();
    return layers;
}

btCollisionShape& Actor::buildShape() {
    shapes_.clear();
    for (Piece& piece : pieces_) {
        piece.placement = placementOf(*piece.collider);
        shapes_.push_back(makeShape(piece.collider->shape(), piece.placement.scale));
        shapes_.back()->setUserPointer(piece.collider);
    }
    if (pieces_.empty()) return noShape_;
    if (pieces_.size() == 1 && nearlyEqual(pieces_[0].placement, {.scale = pieces_[0].placement.scale}))
        return *shapes_[0];

    // Children are added in the order of `pieces_`, so Bullet's child index is the index that
    // `colliderAt` takes.
    auto compound = std::make_unique<btCompoundShape>();
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        compound->addChildShape(toBullet(pieces_[i].placement.position, pieces_[i].placement.rotation),
                                shapes_[i].get());
    return *shapes_.emplace_back(std::move(compound));
}

void Actor::applyBodySettings() {
    btVector3 inertia =
        btVector3(1.0, 1.0, 1.0) * body_->mass() * (body_->inertia > 0.0f ? body_->inertia : 1.0f);
    // Without an inertia of its own the body takes that of its shape. With one, it is a factor on
    // the mass: mass 2 and inertia 0.5 give 1 about each axis.
    if (body_->inertia <= 0.0f && !pieces_.empty())
        solid_.getCollisionShape()->calculateLocalInertia(body_->mass(), inertia);
    solid_.setMassProps(body_->mass(), inertia);
    solid_.setLinearFactor({1.0, 1.0, 0.0});
    solid_.setAngularFactor(toBullet(body_->turnsAbout));
    solid_.setDamping(damping(body_->drag), damping(body_->angularDrag));
    solid_.setGravity({0.0, -static_cast<double>(Physics::gravity * body_->gravityScale), 0.0});
    solid_.setCcdSweptSphereRadius(body_->sweptRadius);
    // The sweep starts once a substep's motion exceeds the radius; a radius of 0 turns it off.
    solid_.setCcdMotionThreshold(body_->sweptRadius);
}

void Actor::beginStep() {
    beforeStep_ = solid_.getWorldTransform();
    solid_.setLinearVelocity(toBullet(flat(glm::clamp(body_->velocity_, -topSpeed, topSpeed))));
    solid_.setAngularVelocity(toBullet(body_->angularVelocity_ * body_->turnsAbout));
}

void Actor::applyForces() {
    solid_.applyCentralForce(toBullet(body_->force_));
    solid_.applyTorque(toBullet(body_->torque_));
}

void Actor::endStep() {
    // Cleared before the check, so that forces on a kinematic body are dropped and do not pile up
    // until it moves.
    body_->force_ = body_->torque_ = {};
    if (!moves()) return;
    body_->velocity_ = fromBullet(solid_.getLinearVelocity());
    body_->angularVelocity_ = fromBullet(solid_.getAngularVelocity());

    const btTransform& now = solid_.getWorldTransform();
    // Undoes `frame`: the way from the centre of mass back to the object's origin. Bullet's
    // transform has no scale, so it is applied here: a centre at (0, 1) and scale 2 give (0, -2).
    const btVector3 origin = toBullet(-body_->centreOfMass * object_.pose().scale);
    const btQuaternion rotation = now.getRotation();
    object_.placeSimulated(fromBullet(now * origin), fromBullet(rotation),
                           fromBullet(now * origin - beforeStep_ * origin),
                           fromBullet(rotation * beforeStep_.getRotation().inverse()));
}

} // namespace tf
