/*
 * Decides on every twelfth frame what a bot is after and moves its own object, the aim point,
 * there. On the server it aims at one start weapon until the pod is destroyed; from then on it
 * scans for the nearest human, weapon and grapple point and chooses among them. The acting methods
 * called later in the same update read the sightings and targetType left here, so choosing has to
 * come first.
 */
#include "fighter/ai_target.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "fighter/player_control.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int framesPerDecision = 12;

bool isWantedWeapon(const GameObject& object) {
    return object.layer() == layers::worldWeapon && object.name() != "Heal";
}

bool isGrapplePoint(const GameObject& object) {
    return object.tag() == tags::terrainPart || object.tag() == tags::noAttract;
}

} // namespace

// The first candidate of a scan replaces the remembered one even if it is farther away; after that
// only a nearer one wins. With 4 remembered, finds at 20, 12 and 15 leave 12.
void AITarget::Sighting::consider(GameObject& candidate, Vec3 from) {
    const float away = glm::distance(candidate.position(), from);
    if (!fresh || away < distance) *this = {candidate, away, true};
}

void AITarget::start() {
    // Each bot thinks in a frame of its own.
    frames = random().range(0, framesPerDecision);
    run(Wait());
}

// The humans are collected once, after the head start, and update does nothing until then.
Routine AITarget::Wait() {
    constexpr float headStart = 5.0f;
    co_await seconds(headStart);
    for (const Ref<PlayerControl>& human : scene().all<PlayerControl>())
        players.push_back(human->object().get<HealthAI>());
    ready = true;
}

void AITarget::update(float) {
    // Frames count only once the bot is ready, so a bot that drew 5 in start first decides on its
    // seventh update after that.
    if (!ready || ++frames < framesPerDecision || health->deaded) return;
    frames = 0;
    if (health->isServer() && spawnRocket->ready) {
        if (spawnRocket->podDestroyed) {
            scan();
            choose();
        } else {
            aimAtStartWeapon();
        }
    }
    // Only the server's choosing changes targetType, so on other peers it stays at place and the
    // bot does not fight there.
    if (targetType == TargetType::human) fight();
    pickUp();
    grappleOnAWhim();
    walk();
}

void AITarget::targetGO(Ref<GameObject> target) {
    if (target) object().setPosition(flat(target->position()));
}

// The pick is made once and kept. While no weapon exists, each decision tries again.
void AITarget::aimAtStartWeapon() {
    if (!selectedStart) {
        const std::vector<Ref<GameObject>> weapons = scene().allTagged(tags::worldWeapon);
        if (weapons.empty()) return;
        chosenWeapon = random().pick(weapons);
        selectedStart = true;
    }
    targetGO(chosenWeapon);
}

void AITarget::scan() {
    // Only the marks are cleared. Object and distance stay, so that a thing out of sight can still
    // be remembered.
    closestPlayer.fresh = closestWeapon.fresh = closestGrapple.fresh = false;
    const Vec3 here = parent->position();
    for (const Ref<HealthAI>& human : players)
        if (human && !human->deaded) closestPlayer.consider(human->object(), here);

    constexpr unsigned neverTargets =
        1u << layers::bodyPart | 1u << layers::projectile | 1u << layers::debris;
    for (const Ref<Collider>& collider : physics().overlapSphere(here, radius, ~neverTargets)) {
        GameObject& seen = collider->object();
        // Weapons are ranked by their distance from the bot's body, grapple points by their
        // distance from the aim point.
        if (isWantedWeapon(seen))
            closestWeapon.consider(seen, here);
        else if (isGrapplePoint(seen))
            closestGrapple.consider(seen, object().position());
    }
    forgetUnseen();
}

/// A scan forgets one thing at most, so a bot in the open air holds on to what it saw from the ground.
void AITarget::forgetUnseen() {
    // The order matters: a human is forgotten only in a scan that saw both a grapple point and a
    // weapon. An already empty sighting uses up the turn as well.
    for (Sighting* sighting : {&closestGrapple, &closestWeapon, &closestPlayer}) {
        if (sighting->fresh) continue;
        sighting->object = nullptr;
        return;
    }
}

// With room for pickups, a wanted weapon at 12 beats a human at 20, while an unwanted one sends
// the bot to the human. With neither weapon nor human to go for, the aim point returns to the
// middle at its present height.
void AITarget::choose() {
    constexpr int enoughPickups = 3;
    if (refrenceKeeper->inventoryCount < enoughPickups && closestWeapon.object) {
        const Item* item = itemInSight();
        // A remembered weapon that offers no item ends the decision, and the aim point stays where
        // it was.
        if (!item) return;
        if (closestWeapon.distance < closestPlayer.distance && wants(*item))
            headForWeapon();
        else if (closestPlayer.object)
            headForHuman();
    } else if (closestPlayer.object) {
        headForHuman();
    } else {
        object().setPosition({0.0f, object().position().y, 0.0f});
    }
}

const Item* AITarget::itemInSight() const {
    if (!closestWeapon.object) return nullptr;
    const Ref<WeaponIndexHolder> holder = closestWeapon.object->nearest<WeaponIndexHolder>();
    return holder && holder->available() ? &shared<WeaponCatalogue>().item(holder->WeaponIndex) : nullptr;
}

// A special item is wanted regardless. Any other is turned down once pickUp has recorded its
// bullet type, so the bot does not gather weapons that fire the same thing.
bool AITarget::wants(const Item& item) const {
    return item.special || std::ranges::find(bulletTypes, item.bullet) == bulletTypes.end();
}

void AITarget::headForWeapon() {
    constexpr int grappleChance = 10;
    constexpr float treeHeight = 30.0f;
    targetType = TargetType::place;
    // The roll comes first, so a random number is drawn whether or not there is a grapple point.
    if (!random().oneIn(grappleChance) || !closestGrapple.object) return targetGO(closestWeapon.object);

    const bool tree = closestGrapple.object->name().find("Tree") != std::string::npos;
    // A tree is aimed at 30 units above its position, anything else at the position itself.
    object().setPosition(flat(closestGrapple.object->position()) + axis::up * (tree ? treeHeight : 0.0f));
    run(StopGrapple());
}

void AITarget::headForHuman() {
    constexpr int grappleChance = 8;
    targetType = TargetType::human;
    if (random().oneIn(grappleChance) && closestGrapple.object) run(StopGrapple());
    targetGO(closestPlayer.object);
}

} // namespace tf
