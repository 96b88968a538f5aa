/*
 * Measures the catalogue's weapons one by one, then the bots, in simulated matches. `combat` hands
 * each weapon's id to three measurements: how far the barrel points off its aim, how long a kill
 * takes, and how many projectiles pass a wall. Each builds a match of its own, so nothing carries
 * over between guns. The worst aim and kill and the sum of leaks go to `report`, while each gun's
 * own figures go to the error output.
 */
#include "bench/scenarios.h"
#include "combat/streak.h"
#include "combat/weapon_catalogue.h"
#include "engine/core/log.h"
#include "support/combatant.h"

#include <limits>

namespace tf::bench {
namespace {

constexpr float settlingTime = 2;

/// Over eight directions, in degrees.
float aimError(int gun) {
    constexpr float pointerDistance = 28;
    TestMatch match;
    keepMatchGoing(match);
    const Combatant fighter(match, match.host());
    fighter.pickUp(gun);
    float worst = 0;
    for (float direction = 0; direction < 360; direction += 45) {
        // Returning false makes the match run the whole settling time, with the pointer set anew
        // from wherever the body is.
        const auto point = [&] {
            pointAt(fighter.game(),
                    fighter.body().position() + flat(directionAt(direction)) * pointerDistance);
            return false;
        };
        match.runUntil(point, settlingTime);
        const GameObject& barrel = fighter.gun().object();
        // Measured to the gun's own aim point, so a gap between that point and the pointer is not
        // counted as error.
        const float wanted = angleOf(fighter.gun().aim->position() - barrel.position());
        worst = std::max(worst, std::abs(signedAngle(barrel.angle() - wanted)));
    }
    return worst;
}

/// How many projectiles of a hundred shots get behind a thin wall.
int leaks(int gun) {
    constexpr int shots = 100;
    constexpr float wallX = 130, shooterX = 105, leeway = 10, patience = 400;
    constexpr std::string_view fired = "Fired", leaked = "Leaked";
    Arena arena = flatArena({});
    arena.ground.push_back(
        {Substance::stone, rectangle({{wallX, flatGroundLevel - 1}, {wallX + 1, arena.sky}})});
    TestMatch match({.arena = arena});
    keepMatchGoing(match);
    const Combatant fighter(match, match.host());
    fighter.standAt(shooterX);
    fighter.pickUp(gun);
    match.run(settlingTime);

    int shotsFired = 0, behind = 0;
    // An empty tag marks a projectile not seen before. New ones in the same frame make one shot,
    // but each can leak: five appearing together add 1 to shotsFired and up to 5 to behind. The
    // leaked tag keeps a projectile from counting twice.
    const auto watch = [&] {
        bool fresh = false;
        for (const Ref<Streak>& projectile : fighter.game().scene().all<Streak>()) {
            GameObject& object = projectile->object();
            fresh |= object.tag().empty();
            if (object.tag() == leaked) continue;
            const bool through = object.position().x > wallX + 1;
            object.setTag(through ? leaked : fired);
            behind += through;
        }
        shotsFired += fresh;
        // Recoil would soon have the fighter out of range.
        if (std::abs(fighter.body().position().x - shooterX) > leeway) fighter.standAt(shooterX);
        pointAt(fighter.game(), {wallX, 0, 0});
        // Ends on the 101st shot, which gives the hundredth some time to reach the wall.
        return shotsFired > shots;
    };
    watch();
    fighter.holdFire(true);
    if (!match.runUntil(watch, patience)) throw std::runtime_error("a gun stopped firing");
    return behind;
}

float killTime(int gun) {
    constexpr float range = 30, patience = 30;
    TestMatch match({.clients = 1});
    keepMatchGoing(match);
    const Combatant shooter(match, match.host()), victim(match, match.client(0));
    shooter.standAt(0);
    victim.standAt(range);
    shooter.pickUp(gun);
    match.run(settlingTime);

    float time = 0;
    const auto dead = [&] {
        // Only frames with lClick set add time, so the result can be shorter than the fight.
        if (shooter.gun().lClick) time += TestGame::frameLength;
        return victim.health() <= 0;
    };
    // Infinity survives std::max, so one gun that fails to kill makes the slowest kill infinite.
    return shooter.fireAt(victim.body(), patience, dead) ? time : std::numeric_limits<float>::infinity();
}

int botWins() {
    constexpr std::uint64_t seeds = 20;
    constexpr float patience = 60;
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        const auto reseed = [seed](TestGame& peer) { peer.game().random() = Random(seed); };
        TestMatch match({.arena = flatArena(), .bots = 1, .prepare = reseed});
        const Combatant idler(match, match.host());
        // A timeout adds 0, so the sum lies between 0 and 20.
        wins += match.runUntil([&] { return idler.health() <= 0; }, patience);
    }
    return wins;
}

} // namespace

void combat() {
    float worstAim = 0, slowestKill = 0;
    int throughWall = 0;
    TestGame armoury;
    for (const auto& [item, id] : armoury.shared<WeaponCatalogue>().entries()) {
        if (!item.isWeapon()) continue;
        const float aim = aimError(id), kill = killTime(id);
        const int leaked = leaks(id);
        fmt::print(stderr, "{:12} aim {:5.2f}  kill {:5.2f}  through {}\n", item.name, aim, kill, leaked);
        worstAim = std::max(worstAim, aim);
        slowestKill = std::max(slowestKill, kill);
        throughWall += leaked;
    }
    report("worst_aim_error_deg", worstAim);
    report("shots_through_wall", throughWall);
    report("slowest_kill_s", slowestKill);
    report("bot_wins", botWins());
}

} // namespace tf::bench
