/*
 * Keeps a fighter's health and plays out its death. The server sets the starting health, and
 * damage arrives by command; each peer watches the value in update and starts DestroyPlayer by
 * itself once nothing is left. That routine explodes, emits died, waits if the player is to see
 * the fall, and then has the owner ask for the ghost.
 */
#include "combat/health_ai.h"

#include "combat/ghost_movement.h"
#include "combat/hazards.h"
#include "combat/weapon_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "shared/listener.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void HealthAI::start() {
    const SyncData& match = shared<SyncData>();
    if (isServer())
        health = static_cast<float>(match.isCampaign && !isPlayer ? match.botHealth : match.health);
}

void HealthAI::update(float) {
    if (health <= 0.0f && !std::exchange(deaded, true)) run(DestroyPlayer());
}

bool honestDamage(const Component& asker, float damage) {
    // A damage of 0 or -5 is refused, and so is NaN, since it is not above 0.
    const float hardest = std::max(KillPlayer::lethalDamage, asker.shared<WeaponCatalogue>().largestDamage());
    return damage > 0.0f && damage <= hardest;
}

void HealthAI::noteHarm(Harm harm) {
    harms.note(harm, clock().now());
}

bool HealthAI::claimKill(float damage) {
    // With 30 health left, a hit of 40 claims the kill and sets killSettled_, so the next pellet
    // gets false. A hit that does not kill leaves the flag alone.
    return health - damage <= 0.0f && !std::exchange(killSettled_, true);
}

Routine HealthAI::DestroyPlayer() {
    constexpr float lingerTime = 3.0f;
    constexpr float lateHitTime = 0.25f;
    after(lateHitTime, [this] { killSettled_ = true; });
    const Death death{.standTime = lingers() ? lingerTime : 0.0f};
    explode();
    died.emit(death);
    if (death.standTime > 0.0f) co_await seconds(death.standTime);
    if (isPlayer && hasAuthority()) CmdSpawnGhost();
}

void HealthAI::destroyAtOnce() {
    // A replay neither waits nor asks for a ghost, and it leaves deaded as it is.
    explode();
    died.emit({.replay = true});
}

void HealthAI::explode() {
    audioSource->playOneShot(explosion, heard(*this, deathLoudness));
    deathExplode->setActive(true);
}

/// In a scavenger match a player watches their own fall for a moment before the ghost takes over.
bool HealthAI::lingers() const {
    if (!isPlayer || !hasAuthority() || shared<SyncData>().gameMode != modes::scavenger) return false;
    return !wonPanel || !wonPanel->activeSelf();
}

void HealthAI::spawnGhost() {
    // The exchange stands last, so a request that comes while the fighter still lives does not use
    // up its one ghost.
    if (!dead() || !isPlayer || std::exchange(ghostSpawned_, true)) return;
    GameObject& ghost = scene().instantiate(Ghost, flat(object().position()));
    ghost.get<GhostMovement>()->parent = Ref(object());
    network().spawn(ghost, owner());
}

} // namespace tf
