/*
 * Emits particles from the object's drawn pose, moves and ages them, and draws them as sprites.
 * They are kept in world positions, so once born they no longer follow the object. update() moves
 * the living, removes the expired and then emits what is due, while draw() derives size and fading
 * from age and changes nothing.
 */
#include "engine/render/particle_system.h"

#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/draw/placement.h"
#include "engine/render/painter.h"

#include <cmath>

namespace tf {
namespace {

/// The last share of its life, in which a particle fades out.
constexpr float fadingShare = 0.4f;
constexpr float fullTurn = 360;

// Uses the rotated forward axis if it lies more in the plane than along z. Otherwise its
// projection would be too short to give a steady heading, and `direction`, turned by the rotation,
// decides.
float aimOf(const Quat& rotation, float direction) {
    const Vec3 forward = rotation * axis::forward;
    const bool pointsIntoPlane = glm::length(Vec2(forward)) > std::abs(forward.z);
    return angleOf(pointsIntoPlane ? forward : rotation * flat(directionAt(direction)));
}

} // namespace

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) particles_.push_back(bornAt(object().drawnPose()));
}

ParticleSystem::Particle ParticleSystem::bornAt(const Pose& pose) const {
    Random& dice = random();
    // One heading serves both offset and velocity, so a particle that starts away from the centre
    // flies straight outwards. An aim of 90 with a spread of 10 gives 80 to 100.
    const Vec2 way = directionAt(aimOf(pose.rotation, direction) + dice.range(-spread, spread));
    return {.position = Vec2(pose.position) + way * dice.range(0.0f, radius),
            .velocity = way * dice.within(speed),
            .color = startColor,
            .size = dice.within(size),
            .angle = dice.range(0.0f, fullTurn),
            .spin = dice.within(spin),
            .lifetime = dice.within(lifetime)};
}

void ParticleSystem::update(float dt) {
    // Newborns come last, so they are first drawn where they were born. Survivors are younger than
    // their lifetime, which keeps their progress in draw() below 1.
    for (Particle& particle : particles_) move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    float due = 0;
    // Carries the fraction over, or low rates would never emit. A rate of 50 at 0.03 seconds makes
    // 1.5: one particle now, and two next time.
    owed_ = std::modf(owed_ + rate * dt, &due);
    emit(static_cast<int>(due));
}

void ParticleSystem::move(Particle& particle, float dt) const {
    // Exponential decay slows a particle without ever reversing it, however long the step. The new
    // velocity is then used for the position.
    particle.velocity = (particle.velocity - Vec2(0, gravity * dt)) * std::exp(-drag * dt);
    particle.position += particle.velocity * dt;
    particle.angle += particle.spin * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Painter& painter, const View& view, const Pose&) const {
    if (particles_.empty() || !sprite) return;
    const Rect bounds = game().art().bounds(sprite);
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const float scale = particle.size * lerp(1.0f, endSize, progress) / Sprite::unitsPerWorldUnit;
        const Pose pose{flat(particle.position),
                        rotationZ(alignToMotion ? angleOf(particle.velocity) : particle.angle), Vec3(scale)};
        // Full until progress 0.6, then down to clear at 1: at 0.8 it is 0.2 / 0.4 = 0.5.
        const Color fade = colors::white.withAlpha(std::min((1 - progress) / fadingShare, 1.0f));
        painter.sprite(sprite, Placement::of(pose, view).part(bounds),
                       SpriteStyle::of(material, color * particle.color * fade));
    }
}

} // namespace tf
