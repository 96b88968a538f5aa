#pragma once

#include "combat/harm.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

class AudioSource;
class HealthAI;

/// Hurts a fighter that touches it, and then nobody for half a second.
class DamageSpike final : public Component {
public:
    float damage = 0.0f; ///< Health taken at each touch.
    Template particle;
    AudioClip splat;

    /// Breaks an object as a shot would.
    static void Destroyer(GameObject& destroyThis);

private:
    void start() override;
    void contactBegan(const Contact& contact) override;

    Ref<AudioSource> audioSource;
    bool damagable = true;
};

/// A kill zone. It kills a human that touches it, at most one a second, and throws anybody else back up.
class KillPlayer final : public Component {
public:
    /// Health taken: more than anybody has, and the hardest blow that any fighter's owner reports.
    static constexpr float lethalDamage = 100000.0f;

    float damage = lethalDamage;
    bool endKill = false;   ///< Kills everybody, always.
    Harm harm = Harm::lava; ///< What a player is told killed them.

private:
    void contactBegan(const Contact& contact) override;

    void kill(HealthAI& victim);
    void throwUp(GameObject& root, bool sideways);
    Routine DamageDelay();

    bool canDamage = true;
};

} // namespace tf
