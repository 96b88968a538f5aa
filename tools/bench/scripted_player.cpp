/*
 * Turns the state of the scene into one set of moves per frame, queues it, and presses the set
 * that has waited long enough. A goal comes first: a weapon while unarmed, else a bot, else a
 * search if sight is limited. The steps after it may overrule it, so their order matters: a detour
 * replaces the moves, a deadly direction is reversed, and trembling ground has the last word on
 * walking. The helpers read the fighter that play() looks up at its start, and write to the moves
 * that it has just cleared.
 */
#include "bench/scripted_player.h"

#include "combat/hazards.h"
#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "fighter/player_control.h"
#include "shared/names.h"
#include "support/test_match.h"
#include "world/fall_warning.h"

namespace tf::bench {
namespace {

constexpr float pickupReach = 13;
/// Height is harder to cover than distance.
constexpr Vec3 effort{1, 3, 0};
/// It shoots no further than the screen shows.
constexpr float firingRange = 70;
// With a clear shot and a gun, it backs off below this distance, stands still from here up to
// `closeEnough`, and closes in beyond that.
constexpr float tooClose = 25;
constexpr float closeEnough = 48;
constexpr float shotSpeed = 250;
/// Keeps the pointer clear of the buttons at the screen's edges.
constexpr float pointerReach = 20;

constexpr float arrived = 4;
constexpr float obstacleReach = 9;
constexpr float stepHeight = 10;
constexpr float lookAhead = 14;
/// The torso stands this high at most above what it stands on.
constexpr float standingReach = 12;
/// How far it looks for firm ground when the ground under it trembles.
constexpr float escapeReaches[] = {20, 40, 60};

constexpr float stuckRadius = 12;
constexpr int stuckFrames = 120;
constexpr int shortestDetour = 40;
constexpr int longestDetour = 150;

/// The screen that a person plays on.
constexpr float screenAspect = 1280.0f / 720.0f;

// `groundMask` is a mask already, whereas `scenery` is a layer number and has to be shifted into
// one.
constexpr unsigned terrainMask = layers::groundMask | 1u << layers::scenery;

// Zero counts as right, so the result is always a usable direction.
int wayOf(float distance) {
    return distance < 0 ? -1 : 1;
}

// Picks the eligible object with the lowest cost, in which height weighs three times and depth
// nothing: one 20 to the side costs 20 and beats one 10 overhead, which costs 30. The first found
// wins a tie, and the result is empty when nothing is eligible.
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
    // Noted even in frames spent fetching a weapon, so that search() has a place to return to.
    if (bot) lastSeenBot_ = bot->position();
    if (const Ref<GameObject> weapon = armed() ? nullptr : wantedWeapon())
        fetch(*weapon);
    else if (bot)
        fight(*bot);
    else if (limits_.screenOnly)
        search();
    getUnstuck();
    // Comes after getUnstuck(), so that a random detour is turned back from a hazard too.
    if (moves_.walk != 0 && isDeadly(moves_.walk)) moves_.walk = -moves_.walk;
    leaveTremblingGround();
    // Only shots stray; the aim used for travelling and grappling stays exact.
    if (moves_.fire) moves_.aim = stray(moves_.aim);
    planned_.push_back(moves_);
    // With `lateFrames` at 15, the sixteenth call is the first to press anything, and it presses
    // the moves of the first. With 0, moves are pressed in the frame that planned them.
    if (std::ssize(planned_) <= limits_.lateFrames) return;
    press(planned_.front());
    planned_.pop_front();
}

Ref<GameObject> ScriptedPlayer::nearestBot() const {
    return easiestToReach<BaseControl>(*body_, [this](BaseControl& bot) {
        return !bot.object().get<HealthAI>()->dead() && noticed(bot.object());
    });
}

Ref<GameObject> ScriptedPlayer::wantedWeapon() const {
    return easiestToReach<WeaponIndexHolder>(*body_, [this](WeaponIndexHolder& weapon) {
        return weapon.available() && game_.shared<WeaponCatalogue>().item(weapon.WeaponIndex).isWeapon() &&
               noticed(weapon.object());
    });
}

bool ScriptedPlayer::armed() const {
    return body_->get<RefrenceKeeperAI>()->weaponHeld();
}

// Only ground blocks the line; fighters and scenery in between do not. travelTo() and isDeadly()
// also use this to find walls.
bool ScriptedPlayer::sees(Vec3 point) const {
    const Vec3 line = point - body_->position();
    return !game_.game().physics().raycast(body_->position(), normalized(line), glm::length(line),
                                           layers::groundMask);
}

bool ScriptedPlayer::onScreen(Vec3 point) const {
    const Ref<Camera> camera = Camera::main(game_.scene());
    if (!camera) return false;
    // The camera's size is half the height of the view: a size of 9 shows 9 up and down and 16 to
    // either side.
    const Vec2 halfView{camera->orthographicSize * screenAspect, camera->orthographicSize};
    const Vec2 centre = camera->object().position();
    return Rect{centre - halfView, centre + halfView}.contains(point);
}

bool ScriptedPlayer::noticed(const GameObject& thing) const {
    return !limits_.screenOnly || onScreen(thing.position());
}

// Looks at the first terrain below a point a little ahead. A wall before that point makes the
// answer no, since the fighter could not walk there anyway.
bool ScriptedPlayer::isDeadly(int way) const {
    const Vec3 ahead = body_->position() + axis::right * (lookAhead * static_cast<float>(way));
    const auto floor = game_.game().physics().raycast(ahead, axis::down, Physics::unlimited, terrainMask);
    return floor && (floor->object->get<KillPlayer>() || trembles(*floor->object)) && sees(ahead);
}

bool ScriptedPlayer::trembles(const GameObject& ground) {
    const Ref<FallWarning> warning = ground.nearest<FallWarning>();
    return warning && warning->warning();
}

/// Off a piece that shakes and cracks, the way that is safe soonest, with a jump over any gap.
void ScriptedPlayer::leaveTremblingGround() {
    // The short reach limits this to a fighter standing on the ground or just above it; higher in
    // the air, the moves stay as they are.
    const auto floor =
        game_.game().physics().raycast(body_->position(), axis::down, standingReach, layers::groundMask);
    if (!floor || !trembles(*floor->object)) return;
    // Tries both ways at the nearest distance before looking further, the one towards x = 0 first.
    // From x = 30 it tests 10, 50, -10, 70 and so on. If no spot is firm, the moves stay as
    // planned.
    for (const float reach : escapeReaches)
        for (const int way : {-wayOf(body_->position().x), wayOf(body_->position().x)}) {
            const Vec3 there = body_->position() + axis::right * (reach * static_cast<float>(way));
            const auto landing =
                game_.game().physics().raycast(there, axis::down, Physics::unlimited, terrainMask);
            if (!landing || landing->object->get<KillPlayer>() || trembles(*landing->object)) continue;
            moves_.walk = way;
            moves_.jump = true;
            return;
        }
}

void ScriptedPlayer::fetch(const GameObject& weapon) {
    travelTo(weapon.position());
    moves_.pickUp = glm::distance(weapon.position(), body_->position()) < pickupReach;
}

void ScriptedPlayer::fight(const GameObject& bot) {
    const Vec3 line = bot.position() - body_->position();
    const float distance = glm::length(line);
    const bool clearShot = distance < firingRange && sees(bot.position());
    // Without a clear shot or a gun it approaches at any distance, so it never backs away while
    // unarmed.
    if (!clearShot || !armed() || distance > closeEnough)
        travelTo(bot.position());
    else if (distance < tooClose)
        moves_.walk = -wayOf(line.x);
    // Must follow travelTo(), whose aim along the path it replaces with the aim at the bot.
    if (clearShot) shootAt(bot);
}

void ScriptedPlayer::shootAt(const GameObject& bot) {
    const Vec3 line = bot.position() - body_->position();
    // Leads the target by the shot's flight time, taken from the present distance: a bot 50 away
    // gives 50 / 250 = 0.2, so one moving at 20 is aimed at 4 ahead of where it is.
    moves_.aim = line + bot.get<RigidBody>()->velocity() * (glm::length(line) / shotSpeed);
    moves_.fire = true;
}

void ScriptedPlayer::travelTo(Vec3 goal) {
    const Vec3 line = goal - body_->position();
    moves_.aim = line;
    if (std::abs(line.x) > arrived) moves_.walk = wayOf(line.x);
    const Vec3 ahead = body_->position() + axis::right * (obstacleReach * static_cast<float>(wayOf(line.x)));
    // Jumps at a wall close ahead, or for a goal that is well above and more up than sideways. A
    // goal 20 up and 5 aside brings a jump; one 20 up and 30 aside is walked towards first.
    moves_.jump = !sees(ahead) || (line.y > stepHeight && std::abs(line.x) < line.y);
}

/// With nothing in sight, it goes back to where it last saw a bot, and then to the middle, where they arrive.
void ScriptedPlayer::search() {
    if (lastSeenBot_ && glm::distance(*lastSeenBot_, body_->position()) < stuckRadius) lastSeenBot_.reset();
    // The middle is taken at the fighter's own height, so that height alone never makes it jump on
    // the way.
    travelTo(lastSeenBot_.value_or(Vec3{0, body_->position().y, 0}));
}

void ScriptedPlayer::getUnstuck() {
    // Firing counts as progress, since a fighter that stands and shoots is not stuck.
    if (moves_.fire || glm::distance(checkpoint_, body_->position()) > stuckRadius) {
        checkpoint_ = body_->position();
        framesNearCheckpoint_ = 0;
    } else if (++framesNearCheckpoint_ > stuckFrames) {
        framesNearCheckpoint_ = 0;
        detourFrames_ = random_.range(shortestDetour, longestDetour);
        detour_ = {.walk = random_.oneIn(2) ? -1 : 1, .jump = random_.oneIn(2), .grapple = random_.oneIn(2)};
        detour_.aim = {static_cast<float>(detour_.walk), 2, 0};
    }
    // The detour's time runs down even while firing, but the random moves then give way to the
    // shot. The last count ends it, so a draw of 40 replaces at most 39 frames.
    if (detourFrames_ > 0 && --detourFrames_ > 0 && !moves_.fire) moves_ = detour_;
}

Vec3 ScriptedPlayer::stray(Vec3 aim) {
    if (limits_.aimErrorDeg <= 0) return aim;
    // Counts firing frames only. The counter starts full, so the very first shot already draws an
    // error.
    if (++framesOnError_ >= aimSteadyFrames) {
        framesOnError_ = 0;
        aimError_ = random_.range(-limits_.aimErrorDeg, limits_.aimErrorDeg);
    }
    return rotationZ(aimError_) * aim;
}

void ScriptedPlayer::press(const Moves& moves) const {
    const auto holdIf = [this](Key key, bool held) { held ? game_.hold(key) : game_.release(key); };
    holdIf(Key::A, moves.walk < 0);
    holdIf(Key::D, moves.walk > 0);
    if (moves.jump) game_.tap(Key::Space);
    if (moves.pickUp) game_.tap(Key::F);
    // The aim is a direction, so moves planned frames ago are applied around where the fighter
    // stands now.
    pointAt(game_, body_->position() + normalized(moves.aim) * pointerReach);
    game_.setButton(MouseButton::left, moves.fire);
    game_.setButton(MouseButton::right, moves.grapple);
}

} // namespace tf::bench
