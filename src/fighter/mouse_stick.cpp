/*
 * Turns mouse input into pushes of the action joystick. The left button arrives through pointer
 * events and the right one is polled in update, which combines both, pushes the stick and then
 * places the reticle.
 */
#include "fighter/mouse_stick.h"

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "fighter/touch_controls.h"
#include "shared/names.h"

namespace tf {
namespace {

/// A tap on a touch pad is over within one frame, yet has to fire.
constexpr float shortestClick = 0.06f;

} // namespace

void MouseStick::OnPointerDown(const Pointer& pointer) {
    if (!pointer.isMouse) return;
    leftHeld_ = true;
    clickLeft_ = shortestClick;
}

void MouseStick::OnPointerUp(const Pointer&) {
    leftHeld_ = false;
}

void MouseStick::update(float dt) {
    followRightButton();
    // This reads clickLeft_ before it is reduced, so a click that begins and ends between two
    // updates still pushes. At 60 frames a second it lasts about four frames. After a release,
    // wasPushing allows one last push of zero, and then the stick is left alone.
    const bool wasPushing = std::exchange(pushing_, leftHeld_ || rightHeld_ || clickLeft_ > 0);
    clickLeft_ -= dt;
    if (pushing_ || wasPushing) action->joystick->push(pushing_ ? towardsPointer() : Vec2(0));

    reticle->object().setActive(hovered_ || pushing_);
    reticle->setScreenPosition(input().pointerPosition());
}

void MouseStick::followRightButton() {
    // What lies under the pointer matters only at the press, so dragging off the area keeps the
    // button held.
    if (input().pressed(MouseButton::right))
        rightHeld_ = game().ui().objectAt(input().pointerPosition()) == object();
    rightHeld_ = rightHeld_ && input().held(MouseButton::right);

    // While held, the switch is clicked only if grappling is off, and after the release only if
    // the click came from here. Grappling that was already on therefore survives a right click.
    if (rightHeld_ ? action->grappling : !switched_) return;
    switched_ = rightHeld_;
    grappleSwitch->onClick.emit();
}

/// The same stick steers the ghost of a player who is out.
Vec2 MouseStick::towardsPointer() const {
    Ref<GameObject> steered = scene().findTagged(tags::ownGhost);
    if (!steered) steered = scene().find(objects::localPlayer);
    const Ref<Camera> camera = Camera::main(scene());
    // Without a fighter or a camera the stick rests at its centre.
    if (!steered || !camera) return {0, 0};
    const Vec2 pointer = camera->screenToWorld(input().pointerPosition());
    return normalized(flat(pointer - Vec2(steered->position())));
}

} // namespace tf
