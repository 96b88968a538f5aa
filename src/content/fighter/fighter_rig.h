#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class Collider;
class HingeJoint;

enum class FighterKind {
    human,
    bot,
    /// Lives in the menu, on this device alone: the demo fighter and the party's avatars.
    demo,
};

/// The objects of a fighter's body, for the builders that put components on them.
/// Every part has a RigidBody, a Collider and, but for the root, a HingeJoint; its origin is that joint.
struct FighterRig {
    struct Limb {
        Ref<GameObject> upper;
        Ref<GameObject> lower;
        /// The hand or foot, named "LimbEnd".
        Ref<GameObject> end;
        /// Their bones in the reference skeleton.
        Ref<GameObject> upperBone;
        Ref<GameObject> lowerBone;
    };

    Ref<GameObject> root;
    Ref<GameObject> head;
    Ref<GameObject> lowerBody;
    Ref<GameObject> jetpack;
    /// The right arm holds the gun, the left the grapple's line.
    Limb rightArm;
    Limb leftArm;
    Limb rightLeg;
    Limb leftLeg;

    /// A body without a collider, barrel along +x, on a hinge without limits below the right hand.
    Ref<GameObject> gun;
    /// Below the gun. Its child 0 is the muzzle, and a held model becomes child 1.
    Ref<GameObject> weaponHand;
    Ref<GameObject> muzzle;
    Ref<GameObject> grappleLauncher;
    Ref<GameObject> aim;
    Ref<GameObject> skeleton;
    /// The head's bone in the reference skeleton.
    Ref<GameObject> neckBone;

    /// Every part that has a collider, the root first.
    std::vector<Ref<GameObject>> parts() const;
    std::vector<Ref<Collider>> colliders() const;
    /// The parts that are sprung while the fighter stands: legs, spine and neck.
    std::vector<Ref<GameObject>> posedParts() const;
};

/// The order in which a fighter's pictures are drawn, from the back.
enum class FighterLayer {
    jetpack,
    upperLeg,
    lowerLeg,
    foot,
    hips,
    torso,
    upperArm,
    head,
    lowerArm,
    gun,
    hand
};

/// For a body of a fighter's size, about the pull of the real world. The world's own lighter pull would leave
/// it floating through every jump.
inline constexpr float fighterGravity = 57.0f;

/// Makes `root` the torso of a ragdoll, with its animated reference skeleton. Its parts fall at `gravity`.
FighterRig buildRagdoll(GameObject& root, float gravity = fighterGravity);

} // namespace tf
