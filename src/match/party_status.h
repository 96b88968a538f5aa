#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// Says on the home screen whether this device is hosting, calling or a guest. Offline it shows nothing.
class PartyStatus final : public Component {
public:
    Ref<GameObject> badge;
    Ref<Text> text;

private:
    void update(float dt) override;
};

} // namespace tf
