/*
 * Tells receivers when two colliders start and stop touching. `observe` runs over Bullet's
 * manifolds and notes each touching pair in `touches_`, announcing a new one at once; `endStep`
 * drops the pairs that have been apart too long and hands out the events gathered since its last
 * call.
 */
#include "engine/physics/bullet/contact_tracker.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tf {
namespace {

/// A resting body trembles. Without some grace its contact would end and begin all the time.
constexpr int graceSteps = 2;

// The solver may already have pushed a pair apart, so an impulse counts as a touch even beyond the
// skin.
bool touches(const btManifoldPoint& point) {
    constexpr double skin = 0.03;
    return point.getDistance() < skin || point.getAppliedImpulse() > 0.0;
}

} // namespace

void ContactTracker::observe(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) observe(*dispatcher.getManifoldByIndexInternal(i));
}

void ContactTracker::observe(const btPersistentManifold& manifold) {
    const int count = manifold.getNumContacts();
    int first = 0;
    while (first < count && !touches(manifold.getContactPoint(first))) ++first;
    if (first == count) return;

    const Actor& actorA = Actor::of(*manifold.getBody0());
    const Actor& actorB = Actor::of(*manifold.getBody1());
    Collider& a = actorA.colliderAt(manifold.getContactPoint(first).m_index0);
    Collider& b = actorB.colliderAt(manifold.getContactPoint(first).m_index1);
    // The smaller id goes first, so that the pair has one key whichever way round Bullet lists it:
    // 7 and 3 give (3, 7).
    const auto [entry, isNew] = touches_.try_emplace(std::minmax(a.id_, b.id_));
    entry->second.stepsApart = 0;
    if (!isNew) return;

    entry->second.a = {a, a.object(), actorA.object(), a.object().layer()};
    entry->second.b = {b, b.object(), actorB.object(), b.object().layer()};
    std::vector<ContactPoint> points;
    for (int i = first; i < count; ++i)
        if (const btManifoldPoint& point = manifold.getContactPoint(i); touches(point))
            points.push_back({fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)});
    announce(entry->second, std::move(points));
}

std::vector<ContactEvent> ContactTracker::endStep() {
    const auto solid = [](const Side& side) { return side.collider && side.collider->running(); };
    for (auto& [key, touch] : touches_)
        if (touch.stepsApart++ > graceSteps || !solid(touch.a) || !solid(touch.b)) ended_.push_back(key);
    std::ranges::sort(ended_);
    for (const Key& key : ended_) {
        announce(touches_.at(key), {});
        touches_.erase(key);
    }
    ended_.clear();
    return std::exchange(events_, {});
}

void ContactTracker::announce(const Touch& touch, std::vector<ContactPoint> pointsOnA) {
    // No points means an end, so a beginning must bring at least one.
    const bool began = !pointsOnA.empty();
    std::vector<ContactPoint> pointsOnB = pointsOnA;
    // Bullet's normal points from B towards A; each side gets the one that points at itself.
    for (ContactPoint& point : pointsOnB) point.normal = -point.normal;
    events_.push_back({touch.a.receiver, began, {touch.b.object, touch.b.layer, std::move(pointsOnA)}});
    events_.push_back({touch.b.receiver, began, {touch.a.object, touch.a.layer, std::move(pointsOnB)}});
}

} // namespace tf
