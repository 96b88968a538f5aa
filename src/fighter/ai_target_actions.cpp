/*
 * Turns the target chosen for a bot into key presses on its BaseControl. The methods run one after
 * another in a decision frame and work from the sightings already made, which may be remembered
 * ones. Clicks for punching and grappling are released by routines after a delay, while the
 * walking keys are rewritten by later decisions.
 */
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "fighter/ai_target.h"
#include "fighter/player_control.h"
#include "shared/names.h"

#include <algorithm>
#include <array>

namespace tf {

void AITarget::fight() {
    constexpr int switchChance = 10;
    constexpr float punchingRange = 35.0f;
    if (random().oneIn(switchChance)) switchSlot();

    const bool armed = refrenceKeeper->weaponHeld();
    // Written at each decision, so the trigger is let go once the line is blocked. It also clears
    // the click of an unarmed bot, so the punch has to start after it.
    baseControl->lClick = armed && lineOfFireIsClear();
    if (!armed && closestPlayer.distance < punchingRange) run(punchKill());
}

void AITarget::switchSlot() {
    const std::array keys{&baseControl->one, &baseControl->two, &baseControl->three, &baseControl->four};
    *keys[random().range(1, refrenceKeeper->inventoryCount) - 1] = true;
}

bool AITarget::lineOfFireIsClear() const {
    constexpr float shortOfTarget = 5.0f;
    const Vec3 from = weapon->position();
    const Vec3 toward = normalized(flat(object().position() - from));
    // The ray ends 5 units short, so what stands right beside the human does not count as cover:
    // at a distance of 20 it probes 15. Body parts are masked out.
    return !physics().raycast(from, toward, closestPlayer.distance - shortOfTarget,
                              ~(1u << layers::bodyPart));
}

Routine AITarget::punchKill() {
    constexpr float pressTime = 0.2f;
    baseControl->lClick = true;
    co_await seconds(pressTime);
    baseControl->lClick = false;
}

void AITarget::pickUp() {
    constexpr float reach = 15.0f;
    // The distance alone proves nothing, as it starts at zero and outlives a forgotten object;
    // itemInSight checks that the weapon is still there.
    const Item* item = closestWeapon.distance < reach ? itemInSight() : nullptr;
    if (!item) return;
    if (std::ranges::find(bulletTypes, item->bullet) == bulletTypes.end())
        bulletTypes.push_back(item->bullet);
    baseControl->e = true;
}

void AITarget::grappleOnAWhim() {
    constexpr int grappleChance = 15;
    if (!random().oneIn(grappleChance)) return;
    if (targetType == TargetType::human) targetGO(closestPlayer.object);
    run(StopGrapple());
}

/// Holds the grapple key for a while. Of several holds, the first to end lets go.
Routine AITarget::StopGrapple() {
    constexpr Span holdTime{0.5f, 4.0f};
    baseControl->rClick = true;
    co_await seconds(random().within(holdTime));
    baseControl->rClick = false;
}

void AITarget::walk() {
    constexpr float wallDistance = 5.0f;
    // The floor of 0.001 keeps a zero frame time from dividing and caps the result at 1000. At
    // 0.02 seconds a frame the roll goes up to 50, so slower frames make a jump likelier per
    // decision.
    const int framesPerSecond = static_cast<int>(1.0f / std::max(clock().frameTime(), 0.001f));
    if (targetType == TargetType::human && random().range(0, framesPerSecond) == 1) baseControl->space = true;

    const Vec3 here = parent->position();
    const float ahead = object().position().x - here.x;
    // Straight above or below, the direction keys keep their last state and the wall test is
    // skipped.
    if (ahead == 0.0f) return;
    baseControl->d = ahead > 0.0f;
    baseControl->a = ahead < 0.0f;
    for (const Vec3 side : {axis::right, axis::left})
        if (physics().raycast(here, side, wallDistance, layers::groundMask)) baseControl->space = true;
}

} // namespace tf
