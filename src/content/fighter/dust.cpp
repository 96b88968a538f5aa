/*
 * Templates for two short particle bursts, soft white puffs and pale yellow sparks. Each
 * configures its particle system first and then derives the time for KillDust from it, so a change
 * to the lifetime range carries over without a second edit.
 */
#include "content/fighter/dust.h"

#include "combat/lifetimes.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace tf {

Template jumpDustTemplate() {
    return {"JumpDust", [](GameObject& dust) {
                auto& puffs = dust.add<ParticleSystem>();
                puffs.startColor = colors::white.withAlpha(0.7f);
                puffs.burst = 3;
                puffs.lifetime = {0.25f, 0.45f};
                puffs.speed = {5.0f, 12.0f};
                puffs.drag = 5.0f;
                puffs.size = {0.9f, 1.6f};
                puffs.endSize = 1.6f;
                // Taken from the upper end of the range, 0.45 here, so that it covers the
                // longest-lived puff and not just the 0.25 of the shortest.
                dust.add<KillDust>().time = puffs.lifetime.max;
            }};
}

Template hookSparksTemplate() {
    return {"HookSparks", [](GameObject& effect) {
                auto& sparks = effect.add<ParticleSystem>();
                sparks.sprite = Sprite("effects/spark");
                sparks.startColor = Color::hex(0xffe9a8);
                sparks.burst = 8;
                sparks.lifetime = {0.15f, 0.3f};
                sparks.speed = {15.0f, 35.0f};
                sparks.size = {1.0f, 1.8f};
                sparks.endSize = 0.3f;
                sparks.alignToMotion = true;
                effect.add<KillDust>().time = sparks.lifetime.max;
            }};
}

} // namespace tf
