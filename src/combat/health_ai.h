#pragma once

#include "combat/death.h"
#include "combat/harm.h"
#include "engine/audio/audio_clip.h"
#include "engine/net/network_behaviour.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "shared/listener.h"

namespace tf {

class AudioSource;

/// Whether an honest peer could report a hit this hard: it takes health and never gives it (medkits heal on
/// the server), and none is harder than a kill zone's or the strongest item's.
bool honestDamage(const Component& asker, float damage);

/// A fighter's health, which the server keeps, and its death, which every peer plays out by itself. The death
/// is told once through `died`; the body's movement, looks and inventory each react in their own component.
class HealthAI final : public NetworkBehaviour {
public:
    SyncVar<float> health{this, 200.0f};
    /// The death has begun on this peer. Nothing undoes it.
    bool deaded = false;

    bool isPlayer = false; ///< A human's fighter, not a bot.
    Template Ghost;
    Ref<GameObject> deathExplode;
    Ref<AudioSource> audioSource;
    AudioClip explosion;
    /// The campaign's won panel, which the HUD hands to this device's fighter: after the win, a death does
    /// not linger.
    Ref<GameObject> wonPanel;

    /// What has hurt the body, as this peer saw it.
    HarmLog harms;
    void noteHarm(Harm harm);

    /// Once when this peer sees the body die, and again whenever the server replays the death.
    Signal<const Death&> died;
    static constexpr Loudness deathLoudness{.factor = 0.3f, .falloff = 2.0f};

    /// True from the fatal hit on, which may be a frame before `deaded`.
    bool dead() const { return deaded || health <= 0.0f; }
    /// Whether a hit that hard kills. It says so only once, since the pellets of one shot all land before a
    /// remote fighter's health can fall. It still says so for a moment after the death, since word of that
    /// often reaches the shooter just before the shooter's own copy of the shot lands.
    bool claimKill(float damage);

    /// Rule: an honest hit (see `honestDamage`).
    Command<float> CmdUpdateHealth{this, "CmdUpdateHealth", &HealthAI::takeDamage, &HealthAI::honestDamage};
    Command<> CmdSpawnGhost{this, "CmdSpawnGhost", &HealthAI::spawnGhost};
    Command<> CmdDestroyPlayer{this, "CmdDestroyPlayer", &HealthAI::announceDestruction, Sender::host};

private:
    void start() override;
    void update(float dt) override;

    bool honestDamage(float damage) const { return tf::honestDamage(*this, damage); }
    void takeDamage(float damage) { health -= damage; }
    void spawnGhost();
    void announceDestruction() { RpcDestroyPlayer(); }
    void destroyAtOnce();

    Routine DestroyPlayer();
    void explode();
    bool lingers() const;

    Rpc<> RpcDestroyPlayer{this, "RpcDestroyPlayer", &HealthAI::destroyAtOnce};

    bool ghostSpawned_ = false;
    bool killSettled_ = false;
};

} // namespace tf
