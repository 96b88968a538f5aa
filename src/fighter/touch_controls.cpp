/*
 * Turns the on-screen sticks and buttons into the key flags and slot presses that PlayerControl
 * takes. A stick is read every frame and overwrites the flags it governs, while a button writes at
 * the moment it is pressed. Every write to the fighter first passes `fighterFound`, which looks
 * the local fighter up once and keeps the reference.
 */
#include "fighter/touch_controls.h"

#include "engine/scene/scene.h"
#include "engine/ui/joystick.h"
#include "fighter/player_control.h"
#include "shared/names.h"

namespace tf {
namespace {

// Shares of a full push.
constexpr float jumpPush = 0.6f;
constexpr float crouchPush = -0.7f;
constexpr float aimPush = 0.1f;
constexpr float firePush = 0.98f;

/// How far from the fighter a full push puts the aim point.
constexpr float aimReach = 75;

} // namespace

bool TouchControl::fighterFound() {
    if (!playerControl)
        if (const auto body = scene().find(objects::localPlayer)) playerControl = body->get<PlayerControl>();
    return static_cast<bool>(playerControl);
}

void MovementJoyStick::update(float) {
    if (!fighterFound()) return;
    const Vec2 push = joystick->direction();
    // The frame in which the stick comes back to rest must still go on, because it writes false to
    // all four flags; otherwise the last direction would stay held.
    const bool wasDeflected = std::exchange(deflected_, push != Vec2(0));
    // At rest, the stick leaves the flags to the keyboard.
    if (!deflected_ && !wasDeflected) return;
    playerControl->d = push.x > 0;
    playerControl->a = push.x < 0;
    playerControl->space = push.y > jumpPush;
    playerControl->s = push.y < crouchPush;
}

void ActionJoystick::Pickup() {
    if (fighterFound()) playerControl->e = true;
}

void ActionJoystick::update(float) {
    if (!fighterFound()) return;
    const GameObject& player = playerControl->object();
    if (!aim) aim = player.find(objects::aimPoint);

    const Vec2 push = joystick->direction();
    const float strength = glm::length(push);
    // A push of (0.6, 0.8) has length 1 and puts the aim point at an offset of (45, 60) from the
    // fighter. Weaker pushes leave it where it was.
    if (strength > aimPush) aim->setPosition(flat(Vec2(player.position()) + aimReach * push));
    // `grappling` decides which of the two clicks an edge push gives, so both are never set
    // together.
    playerControl->rClick = strength > firePush && grappling;
    playerControl->lClick = strength > firePush && !grappling;
}

void SelectWeapon::select(int slot) {
    if (!fighterFound()) return;
    playerControl->scroll = static_cast<float>(slot);
    playerControl->pressSlot(slot);
}

} // namespace tf
