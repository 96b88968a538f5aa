#include "fighter/camera_shake.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

#include <cmath>

namespace tf {
namespace {

/// Strength lost in a second: a full shake is over within half a second.
constexpr float settling = 2.2f;
/// Two unrelated frequencies, so that the view does not swing along a line.
constexpr float wobbleX = 47.0f;
constexpr float wobbleY = 61.0f;
/// Beyond this a blast does not shake the view; about half a screen's width.
constexpr float blastRange = 70.0f;

} // namespace

void CameraShake::kick(float strength) {
    strength_ = std::clamp(strength_ + strength, 0.0f, 1.0f);
}

void CameraShake::blast(const Scene& scene, Vec3 position, float strength) {
    const Ref<Camera> shown = Camera::main(scene);
    const Ref<CameraShake> shake = shown ? shown->object().get<CameraShake>() : nullptr;
    if (!shake) return;
    const float distance = glm::length(Vec2(position - shown->object().position()));
    shake->kick(strength * std::max(1.0f - distance / blastRange, 0.0f));
}

void CameraShake::lateUpdate(float dt) {
    time_ += dt;
    strength_ = std::max(strength_ - settling * dt, 0.0f);
    // Squared, so that small shakes stay small and big ones end softly.
    const float amount = reach * strength_ * strength_;
    camera->shake = amount * Vec2(std::sin(time_ * wobbleX), std::sin(time_ * wobbleY + 1.0f));
}

} // namespace tf
