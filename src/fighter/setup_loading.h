#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

class Collider;

/// Sets up a fighter that lives on this device alone: the menu's demo fighter, or a party member's avatar.
class SetupLoading final : public Component {
public:
    std::vector<Ref<Collider>> colliders;
    /// The template of the name tag.
    Template playerName;
    /// It wears the skin that this player has selected.
    bool preInstantiated = false;

    Ref<GameObject> nameTag;

private:
    void start() override;
    Routine wearSelectedSkin();
};

/// Switches its object off after the menu's first second.
class Loading final : public Component {
private:
    void start() override;
};

} // namespace tf
