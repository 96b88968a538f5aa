#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"

namespace tf {

class Collider;

/// Makes a relay object its owner's mouthpiece on that peer, and a placeholder on the others.
class PlayerSetup final : public NetworkBehaviour {
public:
    using Components = std::vector<Ref<Component>>;

    Components componentsToDisable;
    Components componentsToEnable;
    Components componentsToEnableOnLocal;
    Components componentsToDisableOnLocal;

    SyncVar<Color> m_NewColor{this};
    SyncVar<bool> jetOn{this};
    SyncVar<bool> dropped{this};
    /// Rule: either state.
    Command<bool> CmdSyncJet{this, "CmdSyncJet", &PlayerSetup::setJet};

private:
    void start() override;
    void update(float dt) override;

    void becomeOwnRelay();
    void becomePlaceholder();
    void setJet(bool jetState) { jetOn = jetState; }
};

/// Sets up an AI relay object, which stands beside a fighter's body and shows a placeholder for it.
class PlayerSetupAI final : public NetworkBehaviour {
public:
    std::vector<Ref<Collider>> colliders;
    Ref<GameObject> ragdollPlaceholder;
    /// The body that it serves.
    SyncVar<Ref<GameObject>> parent{this};

    /// That body, for the object that carries a PlayerSetupAI; empty if it has none.
    static Ref<GameObject> servedBy(const GameObject& relay);

private:
    void start() override;
    void authorityGained() override;
};

/// Keeps its object at the position of another, for as long as that exists.
class PositionFollower : public Component {
protected:
    Ref<GameObject> playert;

private:
    void physicsStep(float dt) override;
};

/// Follows this peer's own ragdoll.
class PositionFollowTransform final : public PositionFollower {
private:
    void start() override;
};

/// Follows the body that an AI relay object serves.
class PositionFollowTransformAI final : public PositionFollower {
private:
    void start() override;
};

} // namespace tf
