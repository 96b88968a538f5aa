#include "world/fall_terrain.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/fall_warning.h"
#include "world/generate_terrain.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float secondsPerChunk = 35;
/// How fast the world's ends close in, in units per second.
constexpr float closingSpeed = 7;
constexpr float longestWait = 36000;
constexpr float fallingMass = 1000;
constexpr float secondsUntilGone = 10;
constexpr float publishPeriod = 0.1f;
/// A free-for-all draws its mode in the first frames of the match.
constexpr float modeSettledAfter = 0.25f;
/// Even the pieces at the very ends, which would go at once, warn in full first.
constexpr float earliestFall = modeSettledAfter + FallWarning::lead;

} // namespace

void FallTerrain::StartWrapper(float headStart) {
    run(ReplaceRigidbody(headStart));
}

Routine FallTerrain::ReplaceRigidbody(float headStart) {
    const auto worldSize = static_cast<float>(scene().first<GenerateTerrain>()->size);
    const float delay = std::clamp(
        worldSize * secondsPerChunk - std::abs(object().position().x / closingSpeed), 0.0f, longestWait);
    time = std::max(delay, earliestFall);
    const float untilFall = std::max(time - headStart, 0.0f);
    const float warned = std::min(untilFall, FallWarning::lead);
    co_await seconds(untilFall - warned);
    const Ref<FallWarning> warning = object().get<FallWarning>();
    if (warning) warning->begin(warned);
    co_await seconds(warned);
    if (warning) warning->dropped();

    DestroySlow();
    if (object().childCount() > 0) passThroughTerrain();
    RigidBody& body = object().get<RigidBody>() ? *object().get<RigidBody>() : object().add<RigidBody>();
    body.setMass(fallingMass);
    body.setKinematic(false);
}

void FallTerrain::DestroySlow() {
    object().destroy(secondsUntilGone);
}

void FallTerrain::passThroughTerrain() {
    // The ghost too, or a falling ceiling would press it through the sea and out of the arena.
    constexpr unsigned passed =
        layers::groundMask | 1u << layers::support | 1u << layers::scenery | 1u << layers::ghost;
    for (const Ref<Collider>& collider : object().allBelow<Collider>()) collider->ignoreLayers(passed);
}

void FallTerrain::contactBegan(const Contact& contact) {
    const std::string& tag = contact.other->tag();
    if (object().childCount() == 0 && (tag == "Killer" || tag == "KillPlayer")) object().destroy();
}

void WorldCollapse::update(float dt) {
    elapsed_ += dt;
    if (isServer()) publish();
    if (started_ || !collapsing) return;
    started_ = true;
    elapsed_ = age_;
    for (const Ref<FallTerrain>& piece : object().allBelow<FallTerrain>()) piece->StartWrapper(elapsed_);
}

void WorldCollapse::publish() {
    if (elapsed_ < modeSettledAfter || shared<SyncData>().gameMode != modes::scavenger) return;
    collapsing = true;
    if (elapsed_ - age_ >= publishPeriod) age_ = elapsed_;
}

void FallNoPlayer::contactBegan(const Contact& contact) {
    if (contact.layer == layers::projectile) object().get<RigidBody>()->setKinematic(false);
}

} // namespace tf
