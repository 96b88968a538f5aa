#include "bench/scripted_player.h"

#include "combat/hazards.h"
#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/physics/physics.h"
#include "fighter/player_control.h"
#include "shared/names.h"
#include "support/test_match.h"

namespace tf::bench {
namespace {

constexpr float pickupReach = 13;
/// Height is harder to cover than distance.
constexpr Vec3 effort{1, 3, 0};
/// It shoots no further than the screen shows.
constexpr float firingRange = 70;
constexpr float tooClose = 25;
constexpr float closeEnough = 48;
constexpr float shotSpeed = 250;
/// Keeps the pointer clear of the buttons at the screen's edges.
constexpr float pointerReach = 20;

constexpr float arrived = 4;
constexpr float obstacleReach = 9;
constexpr float stepHeight = 10;
constexpr float lookAhead = 14;

constexpr float stuckRadius = 12;
constexpr int stuckFrames = 120;
constexpr int shortestDetour = 40;
constexpr int longestDetour = 150;

constexpr unsigned terrainMask = layers::groundMask | 1u << layers::scenery;

int wayOf(float distance) {
    return distance < 0 ? -1 : 1;
}

template <class Kind>
Ref<GameObject> easiestToReach(const GameObject& from, auto eligible) {
    const auto cost = [&](const GameObject& to) {
        return glm::length((to.position() - from.position()) * effort);
    };
    Ref<GameObject> best;
    from.scene().forEachRunning<Kind>([&](Kind& candidate) {
        if (eligible(candidate) && (!best || cost(candidate.object()) < cost(*best)))
            best = candidate.object();
    });
    return best;
}

} // namespace

void ScriptedPlayer::play() {
    body_ = game_.scene().find(objects::localPlayer);
    if (!body_) return;
    moves_ = {};
    const Ref<GameObject> bot = nearestBot();
    if (const Ref<GameObject> weapon = armed() ? nullptr : wantedWeapon())
        fetch(*weapon);
    else if (bot)
        fight(*bot);
    getUnstuck();
    if (moves_.walk != 0 && isDeadly(moves_.walk)) moves_.walk = -moves_.walk;
    press();
}

Ref<GameObject> ScriptedPlayer::nearestBot() const {
    return easiestToReach<BaseControl>(
        *body_, [](BaseControl& bot) { return !bot.object().get<HealthAI>()->dead(); });
}

Ref<GameObject> ScriptedPlayer::wantedWeapon() const {
    return easiestToReach<WeaponIndexHolder>(*body_, [this](WeaponIndexHolder& weapon) {
        return weapon.available() && game_.shared<WeaponCatalogue>().item(weapon.WeaponIndex).isWeapon();
    });
}

bool ScriptedPlayer::armed() const {
    return body_->get<RefrenceKeeperAI>()->weaponHeld();
}

bool ScriptedPlayer::sees(Vec3 point) const {
    const Vec3 line = point - body_->position();
    return !game_.game().physics().raycast(body_->position(), normalized(line), glm::length(line),
                                           layers::groundMask);
}

bool ScriptedPlayer::isDeadly(int way) const {
    const Vec3 ahead = body_->position() + axis::right * (lookAhead * static_cast<float>(way));
    const auto floor = game_.game().physics().raycast(ahead, axis::down, Physics::unlimited, terrainMask);
    return floor && floor->object->get<KillPlayer>() && sees(ahead);
}

void ScriptedPlayer::fetch(const GameObject& weapon) {
    travelTo(weapon.position());
    if (glm::distance(weapon.position(), body_->position()) < pickupReach) game_.tap(Key::F);
}

void ScriptedPlayer::fight(const GameObject& bot) {
    const Vec3 line = bot.position() - body_->position();
    const float distance = glm::length(line);
    const bool clearShot = distance < firingRange && sees(bot.position());
    if (!clearShot || !armed() || distance > closeEnough)
        travelTo(bot.position());
    else if (distance < tooClose)
        moves_.walk = -wayOf(line.x);
    if (clearShot) shootAt(bot);
}

void ScriptedPlayer::shootAt(const GameObject& bot) {
    const Vec3 line = bot.position() - body_->position();
    moves_.aim = line + bot.get<RigidBody>()->velocity() * (glm::length(line) / shotSpeed);
    moves_.fire = true;
}

void ScriptedPlayer::travelTo(Vec3 goal) {
    const Vec3 line = goal - body_->position();
    moves_.aim = line;
    if (std::abs(line.x) > arrived) moves_.walk = wayOf(line.x);
    const Vec3 ahead = body_->position() + axis::right * (obstacleReach * static_cast<float>(wayOf(line.x)));
    moves_.jump = !sees(ahead) || (line.y > stepHeight && std::abs(line.x) < line.y);
}

void ScriptedPlayer::getUnstuck() {
    if (moves_.fire || glm::distance(checkpoint_, body_->position()) > stuckRadius) {
        checkpoint_ = body_->position();
        framesNearCheckpoint_ = 0;
    } else if (++framesNearCheckpoint_ > stuckFrames) {
        framesNearCheckpoint_ = 0;
        detourFrames_ = random_.range(shortestDetour, longestDetour);
        detour_ = {.walk = random_.oneIn(2) ? -1 : 1, .jump = random_.oneIn(2), .grapple = random_.oneIn(2)};
        detour_.aim = {static_cast<float>(detour_.walk), 2, 0};
    }
    if (detourFrames_ > 0 && --detourFrames_ > 0 && !moves_.fire) moves_ = detour_;
}

void ScriptedPlayer::press() const {
    const auto holdIf = [this](Key key, bool held) { held ? game_.hold(key) : game_.release(key); };
    holdIf(Key::A, moves_.walk < 0);
    holdIf(Key::D, moves_.walk > 0);
    if (moves_.jump) game_.tap(Key::Space);
    pointAt(game_, body_->position() + normalized(moves_.aim) * pointerReach);
    game_.setButton(MouseButton::left, moves_.fire);
    game_.setButton(MouseButton::right, moves_.grapple);
}

} // namespace tf::bench
