#include "combat/health_ai.h"

#include "combat/aim_shoot_ai.h"
#include "combat/ghost_movement.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/spawn_item.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/colouriser_ai.h"
#include "fighter/ground_force_ai.h"
#include "fighter/player_control.h"
#include "fighter/player_movement_ai.h"
#include "frontend/update_ui.h"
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
    if (isPlayer && hasAuthority()) showHealth();
}

bool HealthAI::claimKill(float damage) {
    return health - damage <= 0.0f && !std::exchange(killSettled_, true);
}

/// Goes by the share, since a client learns the match's full health only a while after its own.
void HealthAI::showHealth() {
    const float share = health / static_cast<float>(shared<SyncData>().health);
    if (share == std::exchange(shownShare_, share)) return;
    for (const std::string_view path : {"PlayerUI/HUD/Panel/HealthR", "PlayerUI/HUD/Panel/HealthL"})
        if (const Ref<GameObject> bar = scene().find(path))
            bar->get<Image>()->fillAmount = glm::clamp(share, 0.0f, 1.0f);
}

Routine HealthAI::DestroyPlayer() {
    constexpr float lingerTime = 3.0f;
    constexpr float lateHitTime = 0.25f;
    after(lateHitTime, [this] { killSettled_ = true; });
    explode();
    turnRed();
    releaseKeys();
    if (lingers()) co_await seconds(lingerTime);
    object().find(objects::skeleton)->get<PlayerMovementAI>()->setEnabled(false);
    if (hasAuthority()) dropItems();
    goLimp();
    if (isPlayer && hasAuthority()) CmdSpawnGhost();
}

void HealthAI::destroyAtOnce() {
    explode();
    turnRed();
    releaseKeys();
    goLimp();
}

void HealthAI::explode() {
    constexpr Loudness loudness{.factor = 0.3f, .falloff = 2.0f};
    audioSource->playOneShot(explosion, heardVolume(*this, loudness));
    object().get<GroundForceAI>()->dead = true;
    deathExplode->get<ParticleSystem>()->startColor = object().get<ColourSetterAI>()->m_NewColor;
    deathExplode->setActive(true);
}

void HealthAI::turnRed() {
    for (const Ref<SpriteRenderer>& picture : object().allBelow<SpriteRenderer>())
        picture->color = colors::red;
    for (const Ref<ColouriserAI>& part : object().allBelow<ColouriserAI>()) part->m_NewColor = colors::red;
}

void HealthAI::releaseKeys() {
    object().get<AimShootAI>()->RClick = false;
    KeyControl& keys = *object().get<KeyControl>();
    keys.a = keys.s = keys.d = false;
}

/// In a scavenger match a player watches their own fall for a moment before the ghost takes over.
bool HealthAI::lingers() const {
    if (!isPlayer || !hasAuthority() || shared<SyncData>().gameMode != modes::scavenger) return false;
    const Ref<UpdateUI> hud = object().get<RefrenceKeeperAI>()->updateUI;
    return !hud || !hud->won->activeSelf();
}

void HealthAI::dropItems() {
    const SpawnItem& spawner = *object().get<SpawnItem>();
    for (const Item* item : object().get<RefrenceKeeperAI>()->weaponInventory)
        spawner.CmdSpawnKilled({}, object().position(), item->id, 0.0f, item->currentBullets);
}

void HealthAI::goLimp() {
    object().get<RefrenceKeeperAI>()->loseEverything();
    for (const Ref<HingeJoint>& joint : object().allBelow<HingeJoint>()) joint->useSpring = false;
}

void HealthAI::spawnGhost() {
    if (!dead() || !isPlayer || std::exchange(ghostSpawned_, true)) return;
    GameObject& ghost = scene().instantiate(Ghost, flat(object().position()));
    ghost.get<GhostMovement>()->parent = Ref(object());
    network().spawn(ghost, owner());
}

} // namespace tf
