#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class Collider;

/// Counts the ragdolls of this peer. The numbers are never sent.
class LocalId final : public Component {
public:
    int currentID = 0;
};

/// Says which ragdoll a part belongs to.
class ID final : public Component {
public:
    /// What the parts of a ragdoll bear that is never shown on this peer.
    static constexpr int unnumbered = -1;

    int IDPlayer = unnumbered;
};

/// Numbers a ragdoll's parts, lists them, and makes them pass through each other.
class IDKeeper final : public Component {
public:
    int ID = 1;
    std::vector<Ref<Collider>> body;

    void AddList(const GameObject& t);

private:
    void start() override;
};

using Parts = std::vector<Ref<GameObject>>;

/// Switches the hinge springs of the parts; given an `owner`, only of those that bear its number.
void switchSprings(const Parts& parts, bool on, Ref<ID> owner = {});

} // namespace tf
