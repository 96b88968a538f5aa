/*
 * Sends the leader's movement to the other peers and smooths it there. The leader compares its
 * state with the last report and issues `CmdMove` or `CmdTurn`; the server relays these as
 * `RpcMove` and `RpcTurn`, and each peer that does not lead starts a glide from where its copy is
 * now. A glide's progress runs from 0 to 1, and 1 means that it is over.
 */
#include "engine/net/network_transform.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace tf {
namespace {

/// The cosine of half of about one degree.
constexpr float sameRotationDot = 0.99996f;
/// A copy may be this many tolerances from the last report: the leader and the copy may each be one off.
constexpr float strayTolerances = 2.0f;

// A quaternion and its negative are the same rotation, hence the absolute value.
bool sameRotation(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) >= sameRotationDot;
}

} // namespace

void NetworkTransform::start() {
    // Unless a glide is under way, the starting place becomes the reference; otherwise a copy
    // would be drawn to the origin.
    if (position_.progress >= 1.0f) position_.to = object().position();
}

void NetworkTransform::update(float dt) {
    if (!isClient()) return;
    if (leads()) return report(dt);
    glide(dt);
    turn(dt);
}

// A part that is gone still fills a slot, so that indices match `rotations` and the count passes
// `turnsAll`.
std::vector<Quat> NetworkTransform::currentRotations() const {
    std::vector<Quat> turns;
    for (const auto& part : rotations) turns.push_back(part ? part->rotation() : noRotation);
    return turns;
}

void NetworkTransform::report(float dt) {
    sinceReport_ += dt;
    // At a rate of 10, reports are due once 0.1 seconds have gathered.
    if (sinceReport_ * sendRate < 1.0f) return;
    sinceReport_ = 0.0f;
    if (glm::distance(object().position(), position_.to) > tolerance) {
        position_.to = object().position();
        CmdMove(position_.to);
    }
    // Lists of different length count as unequal, so an empty last report lets the first rotations
    // through.
    if (auto turns = currentRotations(); !std::ranges::equal(turns, turns_.to, sameRotation)) {
        turns_.to = std::move(turns);
        CmdTurn(turns_.to);
    }
}

void NetworkTransform::headFor(const Vec3& position) {
    if (!leads()) position_ = {object().position(), position, 0.0f};
}

void NetworkTransform::turnToward(const std::vector<Quat>& turns) {
    if (!leads()) turns_ = {currentRotations(), turns, 0.0f};
}

void NetworkTransform::glide(float dt) {
    if (position_.progress >= 1.0f) {
        // With the default tolerance of 0.1, a resting copy may stray by 0.2 before it glides
        // back.
        if (glm::distance(object().position(), position_.to) <= tolerance * strayTolerances) return;
        headFor(Vec3(position_.to));
    }
    position_.progress = std::min(position_.progress + dt * sendRate, 1.0f);
    object().setPosition(glm::mix(position_.from, position_.to, position_.progress));

    // What the copy runs into on the way should feel its speed.
    const Vec3 velocity = position_.progress < 1.0f ? (position_.to - position_.from) * sendRate : Vec3(0.0f);
    // A way of 0.5 at a rate of 10 gives a speed of 5. On arrival it is zero, or the body would
    // drift on.
    if (const auto body = object().get<RigidBody>()) body->setVelocity(velocity);
}

void NetworkTransform::turn(float dt) {
    if (turns_.progress >= 1.0f) return;
    turns_.progress = std::min(turns_.progress + dt * sendRate, 1.0f);
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        if (rotations[i])
            rotations[i]->setRotation(glm::slerp(turns_.from[i], turns_.to[i], turns_.progress));
    }
}

} // namespace tf
