#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// The audio page: restores the two volumes and steps them.
class AudioControl final : public Component {
public:
    Ref<Text> sfx;
    Ref<Text> volume;

    void SFXUp();
    void SFXDown();
    void VolumeUp();
    void VolumeDown();

private:
    void start() override;
    /// The pause menu changes the volumes too.
    void lateUpdate(float dt) override;
};

} // namespace tf
