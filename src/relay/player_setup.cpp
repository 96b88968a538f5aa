/*
 * Gives a relay object its role when it starts: with authority it becomes the mouthpiece of the
 * local ragdoll, otherwise a visible placeholder. The mouthpiece hands itself to the local gun and
 * aim, which announce through it, and passes on the jet's state each frame. The followers below
 * look up their target once, at start, and then copy its position in each physics step.
 */
#include "relay/player_setup.h"

#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "relay/aim_shoot.h"
#include "relay/colours.h"
#include "relay/player_movement.h"
#include "relay/relay_names.h"
#include "relay/shoot.h"

namespace tf {
namespace {

void switchAll(const PlayerSetup::Components& components, bool on) {
    for (const Ref<Component>& component : components) component->setEnabled(on);
}

} // namespace

void PlayerSetup::start() {
    if (hasAuthority())
        becomeOwnRelay();
    else
        becomePlaceholder();
}

void PlayerSetup::becomeOwnRelay() {
    switchAll(componentsToEnableOnLocal, true);
    switchAll(componentsToDisableOnLocal, false);
    object().find(relayObjects::placeholder)->setActive(false);
    // Other code finds this peer's relay object by this name, so a search made before this line
    // comes back without it.
    object().setName(relayObjects::ownRelay);

    const GameObject& local = *scene().find(relayObjects::local);
    m_NewColor = local.get<ColourSetter>()->m_NewColor;
    // The path is spelled out in full, so renaming or moving a piece of the arm breaks this
    // lookup.
    local.find("Ragdoll/ULRA/LLRA/Rotation Gun Manager/Weapon")->get<Shoot>()->Setup(object());
    local.find(relayObjects::ragdoll)->get<AimShoot>()->Setup(object());
}

void PlayerSetup::becomePlaceholder() {
    switchAll(componentsToDisable, false);
    switchAll(componentsToEnable, true);
    object().find(relayObjects::placeholder)->setActive(true);
}

void PlayerSetup::update(float) {
    if (!hasAuthority()) return;
    if (const auto movement = scene().first<PlayerMovement>()) CmdSyncJet(movement->jetOn);
}

// The relay must carry a PlayerSetupAI. Its parent may still be empty, which callers have to
// check.
Ref<GameObject> PlayerSetupAI::servedBy(const GameObject& relay) {
    return *relay.get<PlayerSetupAI>()->parent;
}

void PlayerSetupAI::start() {
    ignoreEachOther(colliders);
}

void PlayerSetupAI::authorityGained() {
    ragdollPlaceholder->setActive(false);
}

void PositionFollower::physicsStep(float) {
    if (playert) object().setPosition(playert->position());
}

void PositionFollowTransform::start() {
    playert = scene().find(relayObjects::ragdoll);
}

void PositionFollowTransformAI::start() {
    // Follows the body's first child, not the body itself, so the order of its children matters.
    // If the parent is empty now, nothing is followed later either.
    if (const Ref<GameObject> body = PlayerSetupAI::servedBy(object())) playert = body->child(0);
}

} // namespace tf
