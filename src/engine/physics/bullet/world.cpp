#include "engine/physics/bullet/world.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int substeps = 2;
constexpr int solverIterations = 20;

RigidBody* nearestRunningBody(const GameObject& object) {
    const Ref<RigidBody> body = object.get<RigidBody>();
    if (body && body->running()) return body.get();
    return object.parent() ? nearestRunningBody(*object.parent()) : nullptr;
}

int depthOf(const GameObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

} // namespace

World::World() {
    bullet_.getSolverInfo().m_numIterations = solverIterations;
    // Each island is a group of its own, so that only an island with a lying weapon, which also turns about
    // its upright axis, pays for the terms of that turn, and each island's rows stay together in the nearer
    // caches. Islands share no moving body, so the motion is the same.
    bullet_.getSolverInfo().m_minimumSolverBatchSize = 1;
    bullet_.getPairCache()->setOverlapFilterCallback(&filter_);
    bullet_.setForceUpdateAllAabbs(false);
    // Nearly everything moves in every step, so one search for pairs is cheaper than one for each body.
    broadphase_.m_deferedcollide = true;
}

Actor& World::addActor(GameObject& object, RigidBody* body) {
    Actor& actor = *actors_.emplace_back(std::make_unique<Actor>(bullet_, staleActors_, object, body));
    if (body) bodies_.push_back(&actor);
    return actor;
}

void World::removeActor(Actor& actor) {
    if (actor.solid().getNumConstraintRefs() > 0)
        for (const auto& joint : joints_) joint->letGoOf(actor);
    for (const Actor::Piece& piece : actor.pieces()) piece.collider->actor_ = nullptr;
    std::erase(bodies_, &actor);
    std::erase_if(actors_, [&](const auto& owned) { return owned.get() == &actor; });
}

void World::addJoint(HingeJoint& hinge) {
    joints_.push_back(std::make_unique<Joint>(bullet_, hinge));
}

void World::removeJoint(const HingeJoint& hinge) {
    std::erase_if(joints_, [&](const auto& joint) { return &joint->hinge() == &hinge; });
}

void World::detach(Collider& collider) {
    Actor* actor = std::exchange(collider.actor_, nullptr);
    if (!actor) return;
    actor->remove(collider);
    if (!actor->body()) removeActor(*actor);
}

std::uint64_t World::idOf(Collider& collider) {
    if (collider.id_ == 0) collider.id_ = nextColliderId_++;
    return collider.id_;
}

void World::refresh() {
    for (const Ref<Collider>& collider : staleColliders_)
        if (collider) refresh(*collider);
    staleColliders_.clear();
    for (Actor* actor : staleActors_) bodiesSorted_ &= !actor->needsRebuild() || !actor->object().parent();
    for (Actor* actor : staleActors_) actor->refresh();
    staleActors_.clear();
}

void World::refresh(Collider& collider) {
    collider.queued_ = false;
    if (!collider.running()) return;
    const bool rebuild = std::exchange(collider.needsRebuild_, false);
    RigidBody* body = nearestRunningBody(collider.object());
    if (collider.actor_ && collider.actor_->body() == body)
        return collider.actor_->invalidate(rebuild || collider.actor_->hasShifted(collider));

    detach(collider);
    idOf(collider);
    collider.actor_ = body ? body->actor_ : &addActor(collider.object(), nullptr);
    collider.actor_->add(collider);
}

// A pose is stored relative to the parent's, so the parent's has to be in place first.
void World::sortBodiesParentsFirst() {
    std::ranges::stable_sort(bodies_, {}, [](const Actor* actor) { return depthOf(actor->object()); });
    bodiesSorted_ = true;
}

std::vector<ContactEvent> World::step(float dt) {
    refresh();
    if (!bodiesSorted_) sortBodiesParentsFirst();
    for (Actor* actor : bodies_)
        if (actor->moves()) actor->beginStep();
    for (int i = 0; i < substeps; ++i) substep(static_cast<double>(dt) / substeps, i);
    for (Actor* actor : bodies_) actor->endStep();
    return contacts_.endStep();
}

void World::substep(double length, int index) {
    broadphase_.beginSubstep(index == 0, length * (substeps - 1 - index));
    for (Actor* actor : bodies_)
        if (actor->moves()) actor->applyForces();
    for (const auto& joint : joints_) joint->prepareSubstep(length);
    timed([&] { bullet_.stepSimulation(length, 0); });
    contacts_.observe(dispatcher_);
}

} // namespace tf
