/*
 * Furnishes the moving pieces of an arena with bodies, colliders, pictures and behaviour.
 * Platforms, spinners, ledges and stalactites start from a kinematic body that can be let go
 * later, while crates are loose from the start. Jointed pieces are built from that fixed body
 * outward, since a hinge needs the body it hangs from. Shapes must be added before
 * passThroughGround, which changes just the colliders that exist when it is called.
 */
#include "content/world/machinery.h"

#include "combat/bullet_avoid.h"
#include "combat/lifetimes.h"
#include "combat/spawn_weapons.h"
#include "content/world/depths.h"
#include "content/world/surfaces.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/fall.h"
#include "shared/names.h"
#include "world/fall_terrain.h"
#include "world/fall_warning.h"
#include "world/spin_terrain.h"

#include <cmath>

namespace tf {
namespace {

constexpr float plankThickness = 3;
constexpr float plankMass = 30;
constexpr float chainInset = 2;
/// A chain bends in few places, which keeps it stiff and cheap; each length shows several links.
constexpr int lengthsPerChain = 2;
constexpr float lengthMass = 5;
constexpr float chainThickness = 0.6f;
constexpr float linkSpacing = 3.5f;
constexpr float swingDrag = 0.7f;
constexpr float balloonRadius = 7;
// Measured from the top of the chain: with a radius of 7, the balloon's collider begins 6 above
// it.
constexpr Vec3 balloonCentre{0, 13, 0};

constexpr float armThickness = 3;
constexpr float rotorMass = 40;
/// In radians per second squared: brisk, but a fighter caught under an arm stalls it.
constexpr float spinUp = 1.0f;

constexpr float ledgeThickness = 4;
constexpr float looseMass = 20;
constexpr float crateSide = 6;
constexpr float crateMass = 3;

/// Holds still until it is let go, by a collapse at the latest.
RigidBody& addFixedBody(GameObject& piece) {
    auto& body = piece.add<RigidBody>(looseMass);
    // Gravity and pushes do not move a kinematic body, so looseMass matters only once this is
    // switched off.
    body.setKinematic(true);
    makeCollapsible(piece);
    return body;
}

// Takes the ground layers out of the piece's contacts, so that a piece that is let go falls on
// through the landscape instead of coming to rest on it, and a rotor's arms can sweep through it.
void passThroughGround(const GameObject& piece) {
    for (const Ref<Collider>& collider : piece.allBelow<Collider>())
        collider->ignoreLayers(layers::groundMask);
}

RigidBody& addSwingingBody(GameObject& piece, float mass) {
    auto& body = piece.add<RigidBody>(mass);
    body.drag = swingDrag;
    body.angularDrag = swingDrag;
    return body;
}

/// Only shots hit a chain, so that fighters can walk off either end of a platform.
RigidBody& addChainLength(GameObject& hanger, RigidBody& above, Vec2 top, float length) {
    // The top is given in the hanger's space, but the piece's pivot is its middle, half a length
    // lower. The hinge therefore sits at half.y, back at the upper end.
    GameObject& piece = hanger.addChild("Chain", {top.x, top.y - length / 2, 0});
    RigidBody& body = addSwingingBody(piece, lengthMass);
    const Vec2 half{chainThickness / 2, length / 2};
    piece.add<Collider>(ConvexShape{rectangle({-half, half})}).ignoreLayers(~(1u << layers::projectile));
    piece.add<HingeJoint>(above, axis::up * half.y);
    // Rounding up keeps links at most 3.5 apart, and starting at a half centres the row. A length
    // of 10 gets 3 links, at -3.33, 0 and 3.33 from its middle.
    const float links = std::ceil(length / linkSpacing);
    for (float link = 0.5f; link < links; ++link)
        addPicture(piece, "kit/chain_link", {0, length * link / links - half.y, depths::chains});
    return body;
}

void addChainHolder(GameObject& hanger, Vec2 at, bool balloon) {
    GameObject& holder = hanger.addChild("Holder", flat(at));
    addPicture(holder, balloon ? "kit/balloon" : "kit/anchor", axis::forward * depths::machinery);
    // An anchor stays a mere picture without a collider.
    if (!balloon) return;
    holder.setTag(tags::terrainPart);
    holder.add<Collider>(SphereShape{balloonRadius}, balloonCentre);
}

} // namespace

void makeCollapsible(GameObject& piece) {
    piece.add<FallTerrain>();
    // In front of every landform of the piece, and behind what stands in front of the ground.
    constexpr float cracksNearer = 0.5f;
    // This spans 25 landform steps of 0.02, and counted from the ground at 4 it stops well short
    // of the front props at 2.
    piece.add<FallWarning>().nearer = cracksNearer;
}

// The hanger stands at the middle of the plank's upper face, and the chain's length is also the
// height of the holders above that face.
void buildHangingPlatform(GameObject& hanger, const HangingPlatform& platform) {
    RigidBody& frame = addFixedBody(hanger);
    GameObject& plank = hanger.addChild("Platform");
    addSwingingBody(plank, plankMass);
    const float reach = platform.width / 2;
    buildSlab(plank, Substance::wood, {{-reach, -plankThickness}, {reach, 0}}, depths::machinery);
    plank.setTag(tags::noAttract);
    auto& links = plank.add<BulletAvoidPlat>().chainLinks;

    const float length = platform.chain / lengthsPerChain;
    for (const float x : {chainInset - reach, reach - chainInset}) {
        addChainHolder(hanger, {x, platform.chain}, platform.balloon);
        RigidBody* above = &frame;
        // Runs from the holder down, as the first length hinges on the frame and the next on the
        // one before. A chain of 20 becomes one length from 20 to 10 and one from 10 to 0, where
        // the plank is hinged to the last.
        for (int i = lengthsPerChain; i > 0; --i) {
            above = &addChainLength(hanger, *above, {x, length * static_cast<float>(i)}, length);
            links.emplace_back(above->object());
        }
        plank.add<HingeJoint>(above, axis::right * x);
    }
}

void buildSpinner(GameObject& axle, const Spinner& spinner) {
    RigidBody& frame = addFixedBody(axle);
    addPicture(axle, "kit/hub", axis::forward * depths::hazards);

    GameObject& rotor = axle.addChild("Rotor");
    auto& body = rotor.add<RigidBody>(rotorMass);
    // Per unit of mass: a thin rod turning about its end has a third of its length squared, and
    // arms that share the mass come to the same, whatever their number. A radius of 12 gives 48.
    body.inertia = spinner.radius * spinner.radius / 3;
    rotor.add<HingeJoint>(frame);
    auto& motor = rotor.add<SpinTerrain>();
    motor.targetSpeed = spinner.speed;
    // Grows with mass and inertia, to make up for the slower start of a wide rotor. For a radius
    // of 12 it is 40 * 48 = 1920, divided by the step length.
    motor.amount = rotorMass * body.inertia * spinUp / Clock::stepLength;

    for (int i = 0; i < spinner.arms; ++i) {
        GameObject& arm = rotor.addChild("Arm");
        // Three arms stand at 0, 120 and 240 degrees. Without arms the loop does not run, so
        // nothing is divided by zero.
        arm.setLocalAngle(360.0f * static_cast<float>(i) / static_cast<float>(spinner.arms));
        buildSlab(arm, Substance::wood, {{0, -armThickness / 2}, {spinner.radius, armThickness / 2}},
                  depths::machinery);
        arm.setTag(tags::noAttract);
    }
    passThroughGround(rotor);
}

void buildLedge(GameObject& piece, const Ledge& ledge) {
    addFixedBody(piece);
    buildSlab(piece, Substance::cracked, {{-ledge.width / 2, -ledgeThickness}, {ledge.width / 2, 0}},
              depths::machinery);
    passThroughGround(piece);
    piece.add<Fall>();
    piece.add<KillBottom>();
}

void buildStalactite(GameObject& piece) {
    addFixedBody(piece);
    addPicture(piece, "kit/stalactite", axis::forward * depths::machinery);
    // The corners run clockwise, with the wide end up and the tip 6 below the pivot, which lies
    // inside the triangle.
    makeSolid(piece, Substance::stone, {{{-3, 5}, {3, 5}, {0, -6}}});
    passThroughGround(piece);
    piece.add<FallNoPlayer>();
    piece.add<KillBottom>();
}

// Dynamic at once, and it keeps its contact with the ground layers, so that it can rest on the
// ground. The pivot is the crate's centre, not its upper face as with a ledge.
void buildCrate(GameObject& piece) {
    piece.add<RigidBody>(crateMass);
    addPicture(piece, "kit/crate", axis::forward * depths::hazards);
    makeSolid(piece, Substance::wood, {rectangle({Vec2{-crateSide / 2}, Vec2{crateSide / 2}})});
    piece.setTag(tags::breakable);
    piece.add<KillBottom>();
}

void buildWeaponSpawn(GameObject& point) {
    point.add<AddToSpawnList>();
}

} // namespace tf
