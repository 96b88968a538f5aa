/*
 * Keeps a Bullet hinge constraint for a HingeJoint. `prepareSubstep` makes the constraint as soon
 * as the actors it needs exist, then sets its motor to act as the spring; `letGoOf` removes it
 * before one of its actors goes, and a later substep may connect it anew.
 */
#include "engine/physics/bullet/joint.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/planar_hinge.h"

#include <btBulletDynamicsCommon.h>

namespace tf {
namespace {

/// A pose local to a body's object, as seen from that body's centre of mass.
btTransform pinOn(const Actor& actor, const Pose& local) {
    const Pose pin = (actor.object().pose() * local).relativeTo(actor.frame());
    return toBullet(pin.position, pin.rotation);
}

bool turnsOnlyAboutZ(const Actor& actor) {
    return actor.body()->turnsAbout == axis::forward;
}

} // namespace

Joint::Joint(btDiscreteDynamicsWorld& world, HingeJoint& hinge) : world_(world), hinge_(hinge) {}

Joint::~Joint() {
    disconnect();
}

void Joint::letGoOf(const Actor& actor) {
    // Bullet's fixed body, which stands for the world, carries no actor and so never matches.
    const auto isActor = [&](const btRigidBody& solid) { return solid.getUserPointer() == &actor; };
    if (constraint_ && (isActor(constraint_->getRigidBodyA()) || isActor(constraint_->getRigidBodyB())))
        disconnect();
}

void Joint::prepareSubstep(double length) {
    if (!constraint_) connect();
    if (!constraint_) return;
    // Kinematic bodies have no mass in Bullet and count as static here; between two such solids
    // there is nothing to solve.
    constraint_->setEnabled(!constraint_->getRigidBodyA().isStaticObject() ||
                            !constraint_->getRigidBodyB().isStaticObject());
    driveSpring(length);
}

void Joint::connect() {
    const Ref<RigidBody> body = hinge_.object().get<RigidBody>();
    Actor* own = body ? body->actor_ : nullptr;
    Actor* other = hinge_.connectedBody_ ? hinge_.connectedBody_->actor_ : nullptr;
    // A joint whose other body has no actor yet stays unconnected and is tried again in the next
    // substep.
    if (!own || (!other && !hinge_.toWorld_)) return;

    const Pose& frame = hinge_.connectedFrame_;
    btRigidBody& otherSolid = other ? other->solid() : btTypedConstraint::getFixedBody();
    const btTransform ownPin = pinOn(*own, Pose{hinge_.anchor_});
    // The fixed body sits at the world's origin, so a pin on it is given in world coordinates.
    const btTransform otherPin = other ? pinOn(*other, frame) : toBullet(frame.position, frame.rotation);
    if (turnsOnlyAboutZ(*own) && (!other || turnsOnlyAboutZ(*other)))
        constraint_ = std::make_unique<PlanarHinge>(own->solid(), otherSolid, ownPin, otherPin);
    else
        constraint_ = std::make_unique<btHingeConstraint>(own->solid(), otherSolid, ownPin, otherPin);
    constraint_->setUseFrameOffset(false);
    // Bullet's default lets a hard pull stretch a chain of light limbs visibly.
    constexpr double gapClosedPerSubstep = 0.6;
    constraint_->setParam(BT_CONSTRAINT_ERP, gapClosedPerSubstep);
    if (hinge_.limits) constraint_->setLimit(radians(hinge_.limits->min), radians(hinge_.limits->max));
    // `true` stops the two linked bodies from colliding with each other.
    world_.addConstraint(constraint_.get(), true);
}

void Joint::disconnect() {
    // The world holds a bare pointer, so the constraint must be taken out before it is freed.
    if (constraint_) world_.removeConstraint(constraint_.get());
    constraint_.reset();
}

// The spring is the hinge's motor, given the speed and the strength of an implicit spring and damper.
// Unlike a torque, that stays stable however stiff it is.
void Joint::driveSpring(double length) {
    const double k = hinge_.spring.spring;
    const double c = hinge_.spring.damper;
    // With neither spring nor damper the division below would be by zero.
    if (!hinge_.useSpring || k + c <= 0.0) return constraint_->enableMotor(false);

    // Normalized to take the shorter way round: from -170 to 170 degrees is -20, not 340.
    const double error =
        btNormalizeAngle(radians(hinge_.spring.targetPosition) - constraint_->getHingeAngle());
    const double rate = constraint_->getRigidBodyA().getAngularVelocity().z() -
                        constraint_->getRigidBodyB().getAngularVelocity().z();
    // With k = 100, c = 10, a substep of 0.01 and an error of 0.5, the motor aims for 50 / 11 =
    // 4.5 radians per second, with an impulse of at most 0.5 at rest. With k = 0 the target speed
    // is 0, which leaves a pure damper.
    constraint_->enableAngularMotor(true, error * k / (c + k * length),
                                    length * (std::abs(k * error) + std::abs(c * rate)));
}

} // namespace tf
