#include "world/fall_warning.h"

#include "combat/health_ai.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tf {
namespace {

/// A tremble that starts as a shiver and ends as a shake a fighter on the piece can see at a glance.
constexpr float firstShake = 0.12f;
constexpr float lastShake = 0.45f;
/// Two unrelated rates along x and y, so that the shake never settles into a visible loop.
constexpr float shakeRateX = 2 * pi * 13.3f;
constexpr float shakeRateY = 2 * pi * 17.9f;

/// Cracks open from a hairline to their full size, and throb so that the eye is drawn to them.
constexpr float crackStartScale = 0.45f;
constexpr float crackThrobRate = 2 * pi * 3.0f;
constexpr float crackLowAlpha = 0.75f;
/// A part wider than this cracks in two places.
constexpr float crackSpacing = 16;
/// The piece glows toward this and back, faster and deeper as its fall nears, which reads as danger on the
/// ground of every biome.
constexpr Color glowColor{1.0f, 0.42f, 0.3f, 1.0f};
constexpr float deepestGlow = 0.7f;
constexpr float firstGlowRate = 2 * pi * 2.0f;
constexpr float lastGlowRate = 2 * pi * 5.0f;
constexpr int mostCracks = 6;

constexpr Color dustColor{0.93f, 0.88f, 0.8f, 0.85f};
/// Puffs per second from each crack at the end of the warning, and in one go when the piece drops.
constexpr float dustRate = 24;
constexpr int dustBurst = 16;

/// The highest points of a solid outline, one per `crackSpacing` of its width.
void topsOf(const Collider& collider, std::vector<Vec3>& tops) {
    const auto* convex = std::get_if<ConvexShape>(&collider.shape());
    if (!convex || convex->outline.empty()) return;
    const auto [left, right] = std::ranges::minmax(convex->outline, {}, &Vec2::x);
    const float top = std::ranges::max(convex->outline, {}, &Vec2::y).y;
    const float width = right.x - left.x;
    const int count = std::max(1, static_cast<int>(width / crackSpacing));
    for (int i = 0; i < count; ++i) {
        const float x = left.x + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        tops.push_back(collider.object().pose().apply(collider.centre() + Vec3{x, top, 0}));
    }
}

void shapeDust(ParticleSystem& dust) {
    dust.startColor = dustColor;
    dust.direction = 270;
    dust.spread = 50;
    dust.speed = {1.0f, 5.0f};
    dust.gravity = 10;
    dust.drag = 1.5f;
    dust.radius = 4;
    dust.lifetime = {0.7f, 1.3f};
    dust.size = {1.2f, 2.2f};
    dust.endSize = 2;
}

} // namespace

void FallWarning::begin(float duration) {
    if (begun_) return;
    begun_ = true;
    duration_ = duration;
    collectShaken();
    openCracks();
}

void FallWarning::collectShaken() {
    for (const Ref<MeshRenderer>& mesh : object().allBelow<MeshRenderer>())
        if (!mesh->object().get<Collider>())
            shaken_.push_back({mesh, mesh->object().localPosition(), mesh->color});
}

/// Along the tops of the piece's solid parts, highest first, since that is where the fighters stand.
void FallWarning::openCracks() {
    std::vector<Vec3> tops;
    for (const Ref<Collider>& collider : object().allBelow<Collider>()) topsOf(*collider, tops);
    std::ranges::sort(tops, std::greater{}, &Vec3::y);
    if (tops.size() > mostCracks) tops.resize(mostCracks);
    for (const Vec3 top : tops) openCrack(top);
}

void FallWarning::openCrack(Vec3 at) {
    float front = at.z;
    for (const Shaken& part : shaken_) front = std::min(front, part.picture->object().position().z);
    GameObject& line = object().addChild("Crack");
    line.setPosition({at.x, at.y, front - nearer});
    cracks_.push_back(line.add<SpriteRenderer>(crack));
    auto& dust = line.add<ParticleSystem>();
    shapeDust(dust);
    dust_.push_back(dust);
}

void FallWarning::lateUpdate(float dt) {
    if (!warning()) return;
    age_ += dt;
    shake(std::min(age_ / duration_, 1.0f));
}

void FallWarning::shake(float strength) {
    const float reach = lerp(firstShake, lastShake, strength);
    const Vec3 offset{reach * std::sin(age_ * shakeRateX), reach * std::sin(age_ * shakeRateY), 0};
    // The glow's rate rises with the strength, so its phase is the integral of the rate.
    const float phase = age_ * (firstGlowRate + (lastGlowRate - firstGlowRate) * strength / 2);
    const float glow = deepestGlow * (0.5f + 0.5f * strength) * (0.5f - 0.5f * std::cos(phase));
    for (const Shaken& part : shaken_) {
        if (!part.picture) continue;
        part.picture->object().setLocalPosition(part.rest + offset);
        part.picture->color = lerp(part.color, part.color * glowColor, glow);
    }
    const float throb = lerp(crackLowAlpha, 1.0f, 0.5f + 0.5f * std::sin(age_ * crackThrobRate));
    for (const Ref<SpriteRenderer>& line : cracks_) {
        line->object().setLocalScale(Vec3{lerp(crackStartScale, 1.0f, strength), 1, 1});
        line->color.a = throb;
    }
    for (const Ref<ParticleSystem>& dust : dust_) dust->rate = dustRate * strength;
}

void FallWarning::dropped() {
    if (std::exchange(dropped_, true)) return;
    age_ = duration_;
    tellStanders();
    for (const Shaken& part : shaken_) {
        if (!part.picture) continue;
        part.picture->object().setLocalPosition(part.rest);
        part.picture->color = part.color;
    }
    for (const Ref<ParticleSystem>& dust : dust_) {
        dust->rate = 0;
        dust->emit(dustBurst);
    }
}

void FallWarning::tellStanders() {
    constexpr float standingReach = 12;
    for (const Ref<HealthAI>& fighter : scene().all<HealthAI>()) {
        const auto ground =
            physics().raycast(fighter->object().position(), axis::down, standingReach, layers::groundMask);
        if (ground && ground->object->nearest<FallWarning>().get() == this)
            fighter->harms.groundGaveWay(clock().now());
    }
}

} // namespace tf
