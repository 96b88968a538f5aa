#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

class AudioSource;
class HealthAI;

/// Raises dust where a limb meets the ground, with the sound of a step if the limb is a foot.
class DustMaker final : public Component {
public:
    Template particle;
    bool foot = false;
    Ref<AudioSource> audioSource;
    AudioClip footstep;
    Ref<HealthAI> health; ///< Empty on the menu's fighters, which raise dust from anything.

private:
    void contactBegan(const Contact& contact) override;
};

} // namespace tf
