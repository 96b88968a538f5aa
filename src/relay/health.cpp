/*
 * Takes a relay player from its last hit to its ghost. At zero health the owner destroys its
 * ragdoll and items, has the server remove its rotation holder, and reports that it is done; only
 * then does the server spawn the ghost. CmdAssignAuthority finally hands the player an object of
 * its own and destroys the relay object.
 */
#include "relay/health.h"

#include "combat/ghost_movement.h"
#include "combat/health_ai.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/scene/scene.h"
#include "fighter/follow_mouse.h"
#include "relay/relay_names.h"
#include "relay/rotation_holder.h"
#include "shared/names.h"

namespace tf {

bool Health::honestHit(float damage) const {
    return honestDamage(*this, damage);
}

void Health::update(float) {
    if (health > 0.0f) return;
    // The flag is exchanged only after the authority test, so it changes just on the peer that
    // acts, and the clearing happens once although update keeps running.
    if (hasAuthority() && !std::exchange(clearedUp_, true)) clearUp();
    if (isServer() && localComplete && !std::exchange(ghostSpawned_, true)) CmdSpawn();
}

void Health::clearUp() {
    for (const std::string_view name : {relayObjects::local, objects::items})
        if (const Ref<GameObject> doomed = scene().find(name)) doomed->destroy();
    for (const Ref<GameObject>& holder : scene().allTagged(relayTags::rotationHolder))
        if (PoseWriter::serves(holder, object())) CmdDestroyOnServer(holder);
    CmdLocalComplete();
}

void Health::spawnGhost() {
    currentSpawn = scene().instantiate(Ghost, object().position());
    currentSpawn->get<GhostMovement>()->parent = Ref(object());
    network().spawn(*currentSpawn);
}

bool Health::isOwn(const Ref<GameObject>& other) const {
    // The first test matters before a ghost exists: an empty reference would otherwise equal the
    // empty currentSpawn.
    return other && (other == currentSpawn || PoseWriter::serves(other, object()));
}

void Health::discard(const Ref<GameObject>& gameObject) {
    if (isOwn(gameObject)) gameObject->destroy();
}

void Health::moveInto(const Ref<GameObject>& identity) {
    // An object that already has this owner is left alone, so a repeated command has no effect.
    if (!isOwn(identity) || identity->get<NetworkIdentity>()->owner() == owner()) return;
    // Must precede destroy(), since the new owner is read from this object.
    network().assignAuthority(*identity, owner());
    object().destroy();
}

void CamSwitchGhost::update(float) {
    if (!hasAuthority() || std::exchange(done, true)) return;
    scene().find(relayObjects::mouseFollower)->get<followMouse>()->cam = cam;
}

} // namespace tf
