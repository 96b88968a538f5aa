#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// Says on the home screen whether this device is hosting, calling or a guest. Offline, and while hosting
/// alone without having chosen to, it shows nothing.
class PartyStatus final : public Component {
public:
    /// A panel, open while there is something to say and the home screen shows.
    Ref<GameObject> badge;
    Ref<Text> text;
    /// The home screen's panel.
    Ref<GameObject> home;

private:
    void update(float dt) override;

    bool shown_ = false;
};

} // namespace tf
