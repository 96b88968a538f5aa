#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Lets whoever stands on a hanging platform shoot through its chains.
class BulletAvoidPlat final : public Component {
public:
    std::vector<Ref<GameObject>> chainLinks;
};

/// Marks a projectile that can pass through such chains.
class MissLinks final : public Component {
public:
    void Miss(const std::vector<Ref<GameObject>>& links) const;
};

/// A marker without behaviour.
class BulletAvoid final : public Component {};

} // namespace tf
