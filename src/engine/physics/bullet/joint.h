#pragma once

#include "engine/physics/hinge_joint.h"

class btDiscreteDynamicsWorld;
class btHingeConstraint;

namespace tf {

/// A HingeJoint as Bullet sees it. The constraint exists while both of its bodies are simulated.
class Joint final {
public:
    Joint(btDiscreteDynamicsWorld& world, HingeJoint& hinge);
    ~Joint();

    const HingeJoint& hinge() const { return hinge_; }
    /// Must be called before an actor goes.
    void letGoOf(const Actor& actor);
    void prepareSubstep(double length);

private:
    void connect();
    void disconnect();
    void driveSpring(double length);

    btDiscreteDynamicsWorld& world_;
    HingeJoint& hinge_;
    std::unique_ptr<btHingeConstraint> constraint_;
};

} // namespace tf
