/*
 * Redraws three independent HUD cues in the late update, each from the state it finds in that
 * frame. The alarm watches the health bar's fill and not the fighter, so a fall in the fill is
 * what it takes for a hit.
 */
#include "frontend/hud_cues.h"

#include "combat/item_check.h"
#include "combat/world_weapon.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frontend/update_ui.h"
#include "shared/names.h"

namespace tf {
namespace {

/// A hit's flash has this strength, and more for each share of the health that it took.
constexpr float weakestFlash = 0.45f;
constexpr float flashPerShare = 3;
constexpr float flashFadeSpeed = 2.5f;
constexpr float heartSwell = 0.5f;
constexpr float promptHeight = 4.5f;

} // namespace

void HealthAlarm::lateUpdate(float dt) {
    const float share = std::clamp(halves.front()->fillAmount, 0.0f, 1.0f);
    const float lost = std::exchange(lastShare_, share) - share;
    // Fades before a new hit is added, so that the hit shows at full strength in its first frame.
    // A full flash is gone after 1 / 2.5 = 0.4 seconds.
    alarm_ = std::max(alarm_ - flashFadeSpeed * dt, 0.0f);
    // Falling from 0.8 to 0.7 gives 0.45 + 0.1 * 3 = 0.75. The current alarm is the lower bound,
    // so a light hit cannot dim a stronger flash.
    if (lost > 0) alarm_ = std::clamp(weakestFlash + lost * flashPerShare, alarm_, 1.0f);

    flash->color.a = alarm_;
    heart->setLocalScale(Vec3(1 + heartSwell * alarm_));
    const auto& [full, half, empty] = colors;
    // At a share of 0.5 the weights are 1 and 0, which gives the half colour; at 0.75 the outer
    // one reaches 1, the full colour.
    const Color color = lerp(lerp(empty, half, 4 * share - 1), full, 4 * share - 2);
    for (const Ref<Image>& bar : halves) bar->color = color;
}

void PickupPrompt::lateUpdate(float) {
    const Ref<GameObject> body = scene().find(objects::localPlayer);
    const Ref<Camera> camera = Camera::main(scene());
    const Ref<WeaponIndexHolder> weapon = body && camera ? body->get<ItemCheck>()->weaponInReach() : nullptr;
    marker->object().setActive(static_cast<bool>(weapon));
    if (weapon)
        marker->setScreenPosition(
            camera->worldToScreen(weapon->object().drawnPose().position + axis::up * promptHeight));
}

void GhostHint::lateUpdate(float) {
    // The controller is optional; without one, the ghost alone decides.
    const bool shown = scene().findTagged(tags::ownGhost) && !(controller && controller->showsEnd());
    hint->object().setActive(shown);
    if (shown) hint->text = game().ui().touched() ? byTouch : byMouse;
}

} // namespace tf
