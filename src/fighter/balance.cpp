#include "fighter/balance.h"

#include "engine/physics/physics.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr float groundNear = 10.0f;
/// Above it the body is pressed onto its feet, below it lifted by the head.
constexpr float standingHeight = 5.5f;
constexpr float pressDown = 5000.0f;
constexpr float liftUp = 10000.0f;

constexpr float groundRampSlope = 500.0f;
constexpr float objectRampSlope = 750.0f;
constexpr float rampStep = 2.0f;
constexpr float rampEnd = 99.0f;

} // namespace

void Balance::balance(float dt) {
    const auto ground =
        physics().raycast(body->position(), axis::down, Physics::unlimited, layers::groundMask);
    if (!ground) return;
    touchingGround = ground->distance < groundNear && !grappled;
    if (!touchingGround) {
        hasHit = false;
        return;
    }
    ramp(counter, groundRampSlope);
    const float upright = 2.0f * appliedForce;
    const bool tall = ground->distance > standingHeight;
    body->addForce(axis::down * (upright + (tall ? pressDown : 0.0f)) * dt);
    head->addForce(axis::up * (upright + (tall ? 0.0f : liftUp)) * dt);
}

void Balance::findFooting() {
    const auto groundBelow = [this](const Ref<GameObject>& point) {
        return physics().raycast(point->position(), axis::down, dist, layers::groundMask).has_value();
    };
    touchingObject = anyOnObject() || groundBelow(rbRt) || groundBelow(rbLt);
    if (touchingObject)
        ramp(counterO, objectRampSlope);
    else
        hasHit = false;
}

// The force comes on over a second, so that a fighter who lands rights itself instead of snapping up.
void Balance::ramp(float& progress, float slope) {
    if (hasHit) return;
    appliedForce = progress * slope;
    if (progress > rampEnd) {
        progress = 0.0f;
        hasHit = true;
    }
    progress += rampStep;
}

} // namespace tf
