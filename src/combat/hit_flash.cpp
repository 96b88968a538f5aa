#include "combat/hit_flash.h"

#include "combat/health_ai.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/cam_control.h"
#include "fighter/camera_shake.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr float flashTime = 0.1f;
/// Under fire that never stops the body blinks instead of staying covered, so that it can still be seen.
constexpr float flashPeriod = 0.22f;
/// The flash holds for this share of its time, then fades.
constexpr float holdShare = 0.5f;
constexpr float flashAlpha = 0.75f;
constexpr float hitShake = 0.35f;
constexpr float deathShake = 0.8f;

} // namespace

void HitFlash::start() {
    lastHealth_ = health->health;
    sinceFlash_ = flashPeriod;
    flash->setEnabled(false);
}

void HitFlash::lateUpdate(float dt) {
    sinceFlash_ = std::min(sinceFlash_ + dt, flashPeriod);
    const float before = std::exchange(lastHealth_, health->health);
    if (lastHealth_ < before && before > 0.0f && inPlay()) showHit(lastHealth_ <= 0.0f);

    const float left = flashTime - sinceFlash_;
    flash->setEnabled(left > 0.0f);
    flash->color.a = flashAlpha * std::min(left / (flashTime * (1.0f - holdShare)), 1.0f);
}

void HitFlash::showHit(bool fatal) {
    if (sinceFlash_ >= flashPeriod) sinceFlash_ = 0.0f;
    if (fatal) CameraShake::blast(scene(), object().position(), deathShake);
    if (object().name() != objects::localPlayer) return;
    if (const auto mount = object().get<CamControl>(); mount && mount->cameraGO)
        if (const auto shake = mount->cameraGO->get<CameraShake>()) shake->kick(hitShake);
}

bool HitFlash::inPlay() const {
    return !arrival || arrival->ready;
}

} // namespace tf
