#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Poses a weapon's model below its parent as its item asks.
class LocaliseTransform final : public Component {
public:
    /// Lying in the world.
    void setTransformItem(GameObject& item, int WeaponIndex) const;
    /// In the hand of a fighter that faces right.
    void setTransformHandheld(GameObject& Weapon, int WeaponIndex) const;
    /// In the hand of a fighter that faces left.
    void setTransformHandheldF(GameObject& Weapon, int WeaponIndex) const;
};

} // namespace tf
