/*
 * Builds the fighter's body from plans: plain data for each part's joint, shape, mass, spring and
 * limits, turned into objects by a few small helpers. The trunk comes first, then the limbs from
 * the top down, then the gun, because a hinge needs the body it connects to. Beside the ragdoll
 * grows a skeleton of bones without bodies, which is animated as a reference. The resulting
 * FighterRig is what the other builders use to find the parts.
 */
#include "content/fighter/fighter_rig.h"

#include "content/fighter/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "shared/names.h"

#include <array>

// The forces that move a fighter are fixed, and these masses, drags and frictions are fitted to them.
// Small changes have large effects: run `scripts/bench fighter` after every one.
namespace tf {
namespace {

struct PartPlan {
    Vec3 joint; ///< In the frame of the part that it hangs from.
    Shape shape;
    // Serves as both the collider's centre and the centre of mass, so moving a shape also changes
    // how the part swings.
    Vec3 centre;
    // The sixteen solid parts add up to 4.08: trunk 2.336, arms 0.32 each, legs 0.552 each. The
    // gun brings it to 4.16. Changing one part changes what the fixed forces have to carry.
    float mass;
    float inertia = 6.0f;
    JointSpring spring;
    // Left empty, the hinge turns without a stop.
    std::optional<Span> limits;
    float friction = 0.3f;
};

constexpr float drag = 1.4f;
constexpr float angularDrag = 14.0f;
constexpr JointSpring legSpring{2800.0f, 40.0f};
constexpr JointSpring spineSpring{5000.0f, 200.0f};
constexpr JointSpring armSpring{400.0f, 12.0f};
/// Stiff enough to bring the barrel round within a fifth of a second, and to hold it there on the run.
constexpr JointSpring gunArmSpring{2500.0f, 70.0f};
constexpr JointSpring gunSpring{3000.0f, 30.0f};
/// For the hinges of hands, feet and jetpack, which only hold their part in place.
constexpr Span stiff{-1.0f, 1.0f};

/// The torso turns as if it were far larger, which smooths the jolts of a stride.
PartPlan torsoPlan() {
    return {.shape = CapsuleShape{1.05f, 0.7f}, .mass = 1.264f, .inertia = 25.0f};
}

PartPlan headPlan() {
    return {.joint = axis::up * 1.4f,
            .shape = SphereShape{1.45f},
            .centre = axis::up * 1.3f,
            .mass = 0.496f,
            .inertia = 4.7f,
            .spring = spineSpring,
            .limits = Span{-25.0f, 25.0f}};
}

PartPlan hipsPlan() {
    return {.joint = axis::down * 1.1f,
            .shape = SphereShape{0.85f},
            .centre = axis::down * 0.4f,
            .mass = 0.456f,
            .inertia = 4.0f,
            .spring = spineSpring,
            .limits = Span{-30.0f, 30.0f}};
}

PartPlan jetpackPlan() {
    return {.shape = SphereShape{0.9f}, .mass = 0.12f, .limits = stiff};
}

/// A rod that hangs from its joint.
PartPlan segment(Vec3 joint, float length, float mass, JointSpring spring, std::optional<Span> limits = {}) {
    return {.joint = joint,
            .shape = CapsuleShape{0.42f, length},
            .centre = axis::down * length * 0.5f,
            .mass = mass,
            .inertia = 3.0f,
            .spring = spring,
            .limits = limits,
            .friction = 0.6f};
}

/// `side` is 1 for the right and -1 for the left.
std::array<PartPlan, 3> armPlan(float side, JointSpring spring) {
    // The segment lengths double as joint positions: the elbow hangs 1.6 below the shoulder and
    // the wrist 1.5 below the elbow. Changing a length therefore moves the next joint with it.
    constexpr float upper = 1.6f;
    constexpr float lower = 1.5f;
    constexpr float mass = 0.128f;
    // The shoulder is given no limits and can turn full circle; the elbow stops at 140 degrees
    // either way.
    return {segment({0.9f * side, 0.9f, 0.0f}, upper, mass, spring),
            segment(axis::down * upper, lower, mass, spring, Span{-140.0f, 140.0f}),
            {.joint = axis::down * lower, .shape = SphereShape{0.55f}, .mass = 0.064f, .limits = stiff}};
}

std::array<PartPlan, 3> legPlan(float side) {
    constexpr float upper = 2.2f;
    constexpr float lower = 2.0f;
    constexpr float mass = 0.224f;
    // This joint is in the frame of the hips, which hang 1.1 below the torso's origin. That puts
    // the top of the thigh at 1.9 below the origin, the knee at 4.1 and the ankle at 6.1.
    return {segment({0.5f * side, -0.8f, 0.0f}, upper, mass, legSpring, Span{-95.0f, 95.0f}),
            segment(axis::down * upper, lower, mass, legSpring, Span{-120.0f, 120.0f}),
            {.joint = axis::down * lower,
             .shape = SphereShape{0.5f},
             .mass = 0.104f,
             .limits = stiff,
             .friction = 5.5f}};
}

// Kept apart from makeSolid for the gun, which needs a body but neither a collider nor the
// body-part layer.
void makeBody(GameObject& part, float mass, float inertia, Vec3 centre) {
    auto& body = part.add<RigidBody>(mass);
    body.drag = drag;
    body.angularDrag = angularDrag;
    body.inertia = inertia;
    body.centreOfMass = centre;
}

void makeSolid(GameObject& part, const PartPlan& plan) {
    part.setLayer(layers::bodyPart);
    makeBody(part, plan.mass, plan.inertia, plan.centre);
    part.add<Collider>(plan.shape, plan.centre).friction = plan.friction;
}

HingeJoint& hinge(GameObject& part, GameObject& to, JointSpring spring) {
    auto& joint = part.add<HingeJoint>(to.get<RigidBody>());
    joint.spring = spring;
    return joint;
}

// Creates a child at the plan's joint, so that its origin is the pivot, and hinges it to its
// parent. The parent must already have a RigidBody, which is why every chain is built from the
// trunk outwards.
GameObject& hang(GameObject& from, std::string_view name, const PartPlan& plan) {
    GameObject& part = from.addChild(name, plan.joint);
    makeSolid(part, plan);
    hinge(part, from, plan.spring).limits = plan.limits;
    return part;
}

// The ragdoll's parts take an extra "R" and the bones keep the bare name: "ULRA" gives the part
// "ULRAR" and the bone "ULRA". Hands and feet have no bone.
FighterRig::Limb buildLimb(GameObject& from, GameObject& skeleton, const std::string& upperName,
                           const std::string& lowerName, const std::array<PartPlan, 3>& plan) {
    FighterRig::Limb limb;
    limb.upper = hang(from, upperName + "R", plan[0]);
    limb.lower = hang(*limb.upper, lowerName + "R", plan[1]);
    limb.end = hang(*limb.lower, objects::limbEnd, plan[2]);
    limb.upperBone = skeleton.addChild(upperName);
    limb.lowerBone = limb.upperBone->addChild(lowerName);
    return limb;
}

void buildTrunk(FighterRig& rig) {
    GameObject& torso = *rig.root;
    torso.setTag(tags::bodyRoot);
    makeSolid(torso, torsoPlan());
    torso.get<RigidBody>()->sweptRadius = 0.9f;
    rig.head = hang(torso, "HeadR", headPlan());
    rig.lowerBody = hang(torso, objects::lowerBody, hipsPlan());
    rig.jetpack = hang(torso, "JetpackR", jetpackPlan());
}

// Needs the finished right arm, since the gun hangs from the hand.
void buildGun(FighterRig& rig) {
    rig.gun = rig.rightArm.end->addChild("Gun");
    makeBody(*rig.gun, 0.08f, 2.0f, {});
    // Set here alone: the hinges that hang makes leave this flag as it is.
    hinge(*rig.gun, *rig.rightArm.end, gunSpring).useSpring = true;
    rig.weaponHand = rig.gun->addChild("WeaponHand");
    // Has to be the first child of the weapon hand, as a held model is expected to come after it.
    rig.muzzle = rig.weaponHand->addChild(objects::muzzle);
}

} // namespace

std::vector<Ref<GameObject>> FighterRig::parts() const {
    // Four trunk parts and three for each limb make sixteen. The gun is missing on purpose: it has
    // no collider for colliders() to fetch.
    std::vector<Ref<GameObject>> all{root, head, lowerBody, jetpack};
    for (const Limb* limb : {&rightArm, &leftArm, &rightLeg, &leftLeg})
        all.insert(all.end(), {limb->upper, limb->lower, limb->end});
    return all;
}

std::vector<Ref<Collider>> FighterRig::colliders() const {
    std::vector<Ref<Collider>> all;
    for (const Ref<GameObject>& part : parts()) all.push_back(part->get<Collider>());
    return all;
}

std::vector<Ref<GameObject>> FighterRig::posedParts() const {
    return {head, lowerBody, rightLeg.upper, rightLeg.lower, leftLeg.upper, leftLeg.lower};
}

FighterRig buildRagdoll(GameObject& root, float gravity) {
    FighterRig rig{.root = root};
    buildTrunk(rig);
    rig.skeleton = root.addChild(objects::skeleton);
    rig.neckBone = rig.skeleton->addChild("Neck");
    rig.rightArm = buildLimb(root, *rig.skeleton, "ULRA", "LLRA", armPlan(1.0f, gunArmSpring));
    rig.leftArm = buildLimb(root, *rig.skeleton, "ULLA", "LLLA", armPlan(-1.0f, armSpring));
    // The legs are built below the hips so that their joints are read in the hips' frame and their
    // hinges connect to the hips. Moving the thighs to the root afterwards changes the tree but
    // not the hinges, and brings a foot from four levels below the root to three.
    rig.rightLeg = buildLimb(*rig.lowerBody, *rig.skeleton, "ULRL", "LLRL", legPlan(1.0f));
    rig.leftLeg = buildLimb(*rig.lowerBody, *rig.skeleton, "ULLL", "LLLL", legPlan(-1.0f));
    // A hit looks only three levels up for the root, and a foot would be four below it.
    for (const auto& thigh : {rig.rightLeg.upper, rig.leftLeg.upper}) thigh->setParent(root);
    buildGun(rig);
    rig.grappleLauncher = root.addChild("GrappleLauncher");
    rig.aim = root.addChild(objects::aimPoint, axis::right * 20.0f);
    // Turns a wanted pull into a multiple of the world's: asking for twice the world's gravity
    // gives a scale of 2. It runs after the gun is built, because a body added later would miss
    // it.
    for (const Ref<RigidBody>& body : root.allBelow<RigidBody>())
        body->gravityScale = gravity / Physics::gravity;
    animateSkeleton(rig);
    return rig;
}

} // namespace tf
