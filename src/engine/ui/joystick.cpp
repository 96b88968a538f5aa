#include "engine/ui/joystick.h"

#include "engine/ui/rect_transform.h"

namespace tf {
namespace {

/// Within this share of the radius a thumb is resting, not steering.
constexpr float deadZone = 0.08f;
/// The knob stays inside the ring at a full push.
constexpr float knobTravel = 0.7f;

} // namespace

void Joystick::OnPointerDown(const Pointer& pointer) {
    restingOffset_ = background->offset();
    if (type == Type::floating) background->setScreenPosition(pointer.position);
    OnPointerDrag(pointer);
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
    const Rect ring = background->frame().area;
    const Vec2 reach = (pointer.position - (ring.min + ring.max) / 2.0f) / ((ring.max.x - ring.min.x) / 2);
    const float length = glm::length(reach);
    push(length > deadZone ? reach / std::max(length, 1.0f) : Vec2(0));
}

void Joystick::OnPointerUp(const Pointer&) {
    background->setOffset(restingOffset_);
    push({0, 0});
}

void Joystick::push(Vec2 direction) {
    direction_ = direction;
    handle->setOffset(direction * background->size / 2.0f * knobTravel);
}

} // namespace tf
