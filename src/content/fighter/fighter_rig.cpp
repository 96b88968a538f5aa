#include "content/fighter/fighter_rig.h"

#include "content/fighter/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "shared/names.h"

#include <cstdlib>
// The forces that move a fighter are fixed, and these masses, drags and frictions are fitted to them.
// Small changes have large effects: run `scripts/bench fighter` after every one.
namespace tf {
namespace {
float T(const char* n, float d) {
    const char* v = std::getenv(n);
    return v ? std::atof(v) : d;
}

struct PartPlan {
    Vec3 joint; ///< In the frame of the part that it hangs from.
    Shape shape;
    Vec3 centre;
    float mass;
    float inertia;
    JointSpring spring;
    std::optional<Span> limits;
    float friction = 0.3f;
};

const float drag = T("DRAG", 0.8f);
const float angularDrag = T("ADRAG", 10.0f);
const JointSpring legSpring{T("LK", 400.0f), T("LC", 20.0f)};
const JointSpring spineSpring{T("SK", 900.0f), T("SC", 50.0f)};
const JointSpring armSpring{T("AK", 400.0f), T("AC", 12.0f)};
const JointSpring gunSpring{T("GK", 600.0f), T("GC", 10.0f)};
constexpr JointSpring rigid{2000.0f, 20.0f};
constexpr Span stiff{-1.0f, 1.0f};

/// A rod that hangs from its joint.
PartPlan segment(Vec3 joint, float length, float mass, JointSpring spring, std::optional<Span> limits = {}) {
    constexpr float radius = 0.42f;
    return {joint, CapsuleShape{radius, length}, axis::down * length * 0.5f, mass, T("LI", 3.0f), spring,
            limits};
}

/// `side` is 1 for the right and -1 for the left.
std::array<PartPlan, 3> armPlan(float side) {
    return {segment({0.9f * side, 0.9f, 0.0f}, 1.6f, 0.16f, armSpring),
            segment({0.0f, -1.6f, 0.0f}, 1.5f, 0.16f, armSpring, Span{-140.0f, 140.0f}),
            PartPlan{{0.0f, -1.5f, 0.0f}, SphereShape{0.55f}, {}, 0.08f, 6.0f, rigid, stiff}};
}

std::array<PartPlan, 3> legPlan(float side) {
    return {
        segment({0.5f * side, -0.8f, 0.0f}, 2.2f, 0.28f, legSpring, Span{-95.0f, 95.0f}),
        segment({0.0f, -2.2f, 0.0f}, 2.0f, 0.28f, legSpring, Span{-120.0f, 120.0f}),
        PartPlan{
            {0.0f, -2.0f, 0.0f}, SphereShape{0.5f}, {}, T("FM", 0.12f), 6.0f, rigid, stiff, T("FF", 4.0f)}};
}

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

GameObject& hang(GameObject& from, std::string_view name, const PartPlan& plan) {
    GameObject& part = from.addChild(name, plan.joint);
    makeSolid(part, plan);
    hinge(part, from, plan.spring).limits = plan.limits;
    return part;
}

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
    makeSolid(torso, {.shape = CapsuleShape{1.05f, 0.7f}, .mass = T("TM", 1.6f), .inertia = 5.4f});
    torso.get<RigidBody>()->sweptRadius = 0.9f;
    rig.head = hang(torso, "HeadR",
                    {{0.0f, 1.4f, 0.0f},
                     SphereShape{1.45f},
                     {0.0f, 1.1f, 0.0f},
                     0.62f,
                     4.7f,
                     spineSpring,
                     Span{-25.0f, 25.0f}});
    rig.lowerBody = hang(torso, objects::lowerBody,
                         {{0.0f, -1.1f, 0.0f},
                          SphereShape{0.85f},
                          {0.0f, -0.4f, 0.0f},
                          0.57f,
                          4.0f,
                          spineSpring,
                          Span{-30.0f, 30.0f}});
    rig.jetpack = hang(torso, "JetpackR", {{}, SphereShape{0.9f}, {}, 0.15f, 6.0f, rigid, stiff});
}

void buildGun(FighterRig& rig) {
    rig.gun = rig.rightArm.end->addChild("Gun");
    makeBody(*rig.gun, 0.1f, 2.0f, {});
    hinge(*rig.gun, *rig.rightArm.end, gunSpring).useSpring = true;
    rig.weaponHand = rig.gun->addChild("WeaponHand");
    rig.muzzle = rig.weaponHand->addChild(objects::muzzle);
}

} // namespace

std::vector<Ref<GameObject>> FighterRig::parts() const {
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

FighterRig buildRagdoll(GameObject& root) {
    FighterRig rig{.root = root};
    buildTrunk(rig);
    rig.skeleton = root.addChild(objects::skeleton);
    rig.rightArm = buildLimb(root, *rig.skeleton, "ULRA", "LLRA", armPlan(1.0f));
    rig.leftArm = buildLimb(root, *rig.skeleton, "ULLA", "LLLA", armPlan(-1.0f));
    rig.rightLeg = buildLimb(*rig.lowerBody, *rig.skeleton, "ULRL", "LLRL", legPlan(1.0f));
    rig.leftLeg = buildLimb(*rig.lowerBody, *rig.skeleton, "ULLL", "LLLL", legPlan(-1.0f));
    // A hit looks only three levels up for the root, and a foot would be four below it.
    for (const auto& thigh : {rig.rightLeg.upper, rig.leftLeg.upper}) thigh->setParent(root);
    buildGun(rig);
    rig.grappleLauncher = root.addChild("GrappleLauncher");
    rig.aim = root.addChild(objects::aimPoint, axis::right * 20.0f);
    animateSkeleton(rig);
    return rig;
}

} // namespace tf
