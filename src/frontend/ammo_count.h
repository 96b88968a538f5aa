#pragma once

#include "engine/scene/component.h"

namespace tf {

class ShootAI;
class Text;

/// Shows how many rounds the weapon in one slot of this device's fighter has left in its magazine.
class AmmoCount final : public Component {
public:
    std::size_t slot = 0;
    Ref<Text> text;

private:
    void lateUpdate(float dt) override;

    std::string rounds() const;

    Ref<ShootAI> gun_;
};

} // namespace tf
