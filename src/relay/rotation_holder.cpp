/*
 * Carries an arm pose between peers through a networked holder. The server spawns the holder with
 * its relay object as parent; the writer asks for authority over it and copies the ragdoll's pose
 * in, and readers copy it out onto the placeholder. Both ends run copyPose() in each physics step
 * on part lists that start empty, so nothing moves until follow() or attach() has filled them.
 */
#include "relay/rotation_holder.h"

#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "relay/player_setup.h"
#include "relay/relay_names.h"
#include "relay/sync_weapon.h"
#include "shared/names.h"

namespace tf {
namespace {

using ArmPaths = std::array<std::string_view, 4>;
// Both tables must keep the same order, since poses are copied index by index. A forearm comes
// after its upper arm, so that turning the parent cannot disturb a child already set.
constexpr ArmPaths plainArms{"ULRA", "ULRA/LLRA", "ULLA", "ULLA/LLLA"};
constexpr ArmPaths suffixedArms{"ULRAR", "ULRAR/LLRAR", "ULLAR", "ULLAR/LLLAR"};

PoseParts poseParts(GameObject& body, const GameObject& shoulders, const ArmPaths& arms) {
    PoseParts parts{body};
    // Index 0 is the body, so arms[0] goes to parts[1] and arms[3] to parts[4].
    for (std::size_t i = 0; i < arms.size(); ++i) parts[i + 1] = shoulders.find(arms[i]);
    return parts;
}

void copyPose(const PoseParts& from, const PoseParts& to) {
    // Stops at the first part missing on either side: without the one at index 2, the body and the
    // first upper arm still turn, but the other three parts do not.
    for (std::size_t i = 0; i < from.size() && from[i] && to[i]; ++i) to[i]->setRotation(from[i]->rotation());
}

bool isOwnRelay(Ref<GameObject> relay) {
    return relay && relay->name() == relayObjects::ownRelay;
}

} // namespace

PoseParts holderParts(GameObject& holder) {
    return poseParts(holder, holder, suffixedArms);
}

bool PoseWriter::serves(Ref<GameObject> holder, const GameObject& relay) {
    const Ref<PoseWriter> writer = holder ? holder->get<PoseWriter>() : nullptr;
    return writer && writer->parent->get() == &relay;
}

void PoseWriter::askForHolder() {
    if (*parent) (*parent)->get<HolderSpawner>()->CmdAssignAuthority(object());
}

void PoseWriter::follow(const PoseParts& ragdoll, Ref<GameObject> aimPoint) {
    from_ = ragdoll;
    to_ = holderParts(object());
    AimSync = aimPoint;
}

void PoseWriter::physicsStep(float) {
    copyPose(from_, to_);
    if (AimSync) object().setPosition(AimSync->position());
}

void SyncRotation::start() {
    // Goes by name, so the relay object must have been renamed by PlayerSetup before this runs.
    // ReadRotation makes the opposite test, so that a holder is not both written and read on one
    // peer.
    if (!isOwnRelay(*parent)) return;
    askForHolder();
    if (const Ref<GameObject> torso = scene().find(relayObjects::ragdoll))
        follow(poseParts(*torso, *torso, plainArms), scene().find(relayObjects::mouseFollower));
}

// Copying waits for the authority that start() asked for, whereas SyncRotation begins right after
// asking.
void SyncRotationAI::authorityGained() {
    const Ref<GameObject> localParent = *parent ? PlayerSetupAI::servedBy(**parent) : nullptr;
    if (!localParent) return;
    GameObject& torso = *localParent->find(relayObjects::servedRagdoll);
    follow(poseParts(torso, torso, suffixedArms), localParent->find(objects::aimPoint));
}

void PoseReader::attach() {
    if (!*parent) return;
    const GameObject& relay = **parent;
    from_ = holderParts(object());
    // The body comes from the placeholder but the arms from the skeleton, which is why poseParts()
    // takes the two separately.
    to_ = poseParts(*relay.find(relayObjects::placeholder), *relay.find(relayObjects::skeleton), plainArms);
    relay.get<WeaponRelay>()->AimSync = object();
}

void PoseReader::physicsStep(float) {
    copyPose(from_, to_);
}

void ReadRotation::start() {
    if (!isOwnRelay(*parent)) attach();
}

void ReadRotationAI::start() {
    if (!hasAuthority()) attach();
}

void HolderSpawner::spawn() {
    currentSpawn = scene().instantiate(RotHolder, {}, object().rotation());
    // Both parents are set before the network spawn, because the holder's components read them
    // when they start.
    currentSpawn->get<PoseWriter>()->parent = Ref(object());
    currentSpawn->get<PoseReader>()->parent = Ref(object());
    network().spawn(*currentSpawn);
}

void HolderSpawner::handOver(const Ref<GameObject>& identity) {
    // An empty identity, another relay object's holder or a missing writer leaves authority as it
    // was.
    if (PoseWriter::serves(identity, object()) && writer() != noConnection)
        network().assignAuthority(*identity, writer());
}

void SpawnRotHolder::start() {
    if (isServer()) CmdSpawn();
}

void SpawnRotHolderAI::authorityGained() {
    if (isServer()) CmdSpawn();
}

ConnectionId SpawnRotHolderAI::writer() const {
    const Ref<GameObject> relay = scene().find(relayObjects::ownRelay);
    return relay ? relay->get<PlayerSetup>()->owner() : noConnection;
}

} // namespace tf
