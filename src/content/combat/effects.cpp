/*
 * Builds the particle effects, hit marks and damage components that combat shares. Constant Burst
 * records describe the looks; addBurst copies one into a ParticleSystem, and effectOf wraps one or
 * more in a template that also sets how long the effect stays. The punch trail, the shimmer and
 * the death explosion call addBurst directly and then change systems that it returns.
 * addDamageDealer and addSpikes go one step further and hand finished effects and sounds to the
 * components that hurt fighters.
 */
#include "content/combat/effects.h"

#include "combat/damage_dealer.h"
#include "combat/hazards.h"
#include "combat/lifetimes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace tf {
namespace {

constexpr Color flame = Color::hex(0xffd93d);
constexpr Color pale = Color::hex(0xfff3d6);
constexpr Color soot = Color::hex(0xd8d4dc);
/// Nearer than any part of a fighter.
constexpr Vec3 inFront{0.0f, 0.0f, -2.0f};
constexpr int overEverything = 100;

/// One burst of particles. What is not given is as for a puff that hangs in the air.
struct Burst {
    // The constants below name their fields with designated initialisers, which must follow the
    // order of declaration, so moving a field here can stop them compiling.
    std::string_view sprite = "effects/puff";
    Color color = colors::white;
    int count = 1;
    Span lifetime{0.3f, 0.5f};
    Span size{1.0f, 1.0f};
    float endSize = 0.3f;
    Span speed{0.0f, 0.0f};
    float spread = 180.0f;
    float gravity = 0.0f;
    float drag = 3.0f;
    bool streaks = false;
};

ParticleSystem& addBurst(GameObject& object, const Burst& burst) {
    ParticleSystem& particles = object.add<ParticleSystem>();
    particles.sprite = Sprite(burst.sprite);
    particles.startColor = burst.color;
    particles.burst = burst.count;
    particles.lifetime = burst.lifetime;
    particles.size = burst.size;
    particles.endSize = burst.endSize;
    particles.speed = burst.speed;
    particles.spread = burst.spread;
    particles.gravity = burst.gravity;
    particles.drag = burst.drag;
    particles.alignToMotion = burst.streaks;
    // Set for every burst, so a caller that wants another depth has to change it after this
    // returns, as addShimmer does.
    particles.order = overEverything;
    return particles;
}

/// An effect that lasts as long as its particles. Whoever tints it tints the first burst.
Template effectOf(std::string name, std::vector<Burst> bursts) {
    return {std::move(name), [bursts = std::move(bursts)](GameObject& root) {
                KillDust& end = root.add<KillDust>();
                end.time = 0.0f;
                for (const Burst& burst : bursts) {
                    addBurst(root, burst);
                    // The longest burst decides: Body Hit has drops of up to 0.6 seconds and a
                    // marker of up to 0.14, so its time is 0.6.
                    end.time = std::max(end.time, burst.lifetime.max);
                }
            }};
}

// clang-format off
constexpr Burst drops{.sprite = "effects/drop", .count = 8, .lifetime = {0.3f, 0.6f}, .size = {1.2f, 2.2f},
                      .speed = {14, 46}, .spread = 42, .gravity = 60, .streaks = true};
// Outlined and hot, so that it shows on a white limb and against any sky, yet well short of a death's burst.
constexpr Burst impactBurst{.sprite = "effects/hit_marker", .color = flame, .lifetime = {0.12f, 0.14f},
                            .size = {0.6f, 0.75f}, .endSize = 0.6f};
constexpr Burst sparks{.sprite = "effects/spark", .color = flame, .count = 6, .lifetime = {0.15f, 0.35f},
                       .size = {1.2f, 2.2f}, .speed = {20, 50}, .spread = 60, .gravity = 50, .streaks = true};
constexpr Burst grit{.color = pale.withAlpha(0.8f), .count = 3, .size = {1.2f, 2.2f}, .endSize = 1.4f,
                     .speed = {4, 11}, .spread = 45};
constexpr Burst footDust{.color = pale.withAlpha(0.65f), .count = 2, .size = {0.8f, 1.5f}, .endSize = 1.6f,
                         .speed = {2, 7}, .spread = 80};
constexpr Burst thinSmoke{.color = soot.withAlpha(0.6f), .count = 2, .size = {0.6f, 1.1f}, .endSize = 1.8f,
                          .speed = {3, 7}, .spread = 40};
constexpr Burst thickSmoke{.color = soot.withAlpha(0.8f), .count = 8, .lifetime = {0.5f, 0.9f}, .size = {1.5f, 2.8f},
                           .endSize = 1.7f, .speed = {5, 16}, .gravity = -8};
constexpr Burst whoosh{.color = colors::white.withAlpha(0.75f), .count = 2, .lifetime = {0.15f, 0.22f},
                       .size = {1.4f, 2.0f}};
constexpr Burst shards{.sprite = "effects/shard", .count = 36, .lifetime = {0.6f, 1.3f}, .size = {1.0f, 2.6f},
                       .speed = {18, 70}, .gravity = 45, .drag = 2};
constexpr Burst shockRing{.sprite = "effects/ring", .lifetime = {0.28f, 0.28f}, .size = {6, 6}, .endSize = 4.5f};
constexpr Burst deathStars{.sprite = "effects/star", .color = flame, .count = 9, .lifetime = {0.4f, 0.8f},
                           .size = {1.8f, 3.4f}, .speed = {20, 55}, .drag = 4};
constexpr Burst halo{.sprite = "effects/glow", .color = pale.withAlpha(0.55f), .count = 1, .lifetime = {1.0f, 1.0f},
                     .size = {7, 7}, .endSize = 1.6f};
// clang-format on

AudioClip splatSound() {
    return AudioClip("fighter/splat");
}

} // namespace

Template effects::bodyHit() {
    // The drops come first because they are white and are the ones meant to take a tint; swapped,
    // the tint would land on the flame-coloured marker.
    return effectOf("Body Hit", {drops, impactBurst});
}

Template effects::groundHit() {
    return effectOf("Ground Hit", {grit, sparks});
}

Template effects::dust() {
    return effectOf("Dust", {footDust});
}

Template effects::wisp() {
    return effectOf("Wisp", {thinSmoke});
}

Template effects::smoke() {
    return effectOf("Smoke", {thickSmoke});
}

Template effects::punchTrail() {
    return {"Punch Trail", [](GameObject& root) {
                // The rate keeps puffs coming after the first two, so the time is that of the
                // swing and not, as in effectOf, the 0.22 seconds that a puff can last.
                constexpr float puffsPerSecond = 60.0f, swingTime = 0.3f;
                addBurst(root, whoosh).rate = puffsPerSecond;
                root.add<KillDust>().time = swingTime;
            }};
}

Template effects::hitMarker() {
    return {"Hit Marker", [](GameObject& root) {
                constexpr float size = 1.6f;
                root.setLocalScale(Vec3(size));
                root.add<SpriteRenderer>(Sprite("effects/hit_marker")).order = overEverything + 1;
            }};
}

GameObject& effects::addDeathExplosion(GameObject& fighter) {
    constexpr Span tumble{-400.0f, 400.0f};
    GameObject& explosion = fighter.addChild("Death Explosion", inFront);
    // It waits on the fighter, inactive, until whoever holds the returned reference switches it
    // on; addHealth stores it in the HealthAI.
    explosion.setActive(false);
    addBurst(explosion, shards).spin = tumble;
    addBurst(explosion, deathStars).spin = tumble;
    addBurst(explosion, shockRing);
    return explosion;
}

void effects::addShimmer(GameObject& weapon) {
    constexpr float halosPerSecond = 2.0f;
    ParticleSystem& shimmer = addBurst(weapon, halo);
    // A halo lasts one second, so at this rate about two overlap at a time and the glow doesn't go
    // out between them.
    shimmer.rate = halosPerSecond;
    // Replaces the order from addBurst, to put the glow behind the weapon's picture instead of
    // over it.
    shimmer.order = -overEverything;
}

// Returns the dealer so that the caller can set its damage, as addShooting does for fists and
// feet. The static templates are made at the first call and serve all later ones.
DamageDealer& addDamageDealer(GameObject& object) {
    // Every projectile needs these, and they never change.
    static const Template bodyHit = effects::bodyHit(), groundHit = effects::groundHit(),
                          marker = effects::hitMarker();
    DamageDealer& dealer = object.add<DamageDealer>();
    dealer.particle = bodyHit;
    dealer.gunParticle = groundHit;
    dealer.hitMarker = marker;
    dealer.splat = splatSound();
    dealer.ping = AudioClip("fighter/ping");
    dealer.audioSource = object.add<AudioSource>();
    return dealer;
}

void addSpikes(GameObject& object, float damage) {
    DamageSpike& spike = object.add<DamageSpike>();
    spike.damage = damage;
    spike.particle = effects::bodyHit();
    spike.splat = splatSound();
}

} // namespace tf
