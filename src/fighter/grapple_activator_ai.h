#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "fighter/hook.h"

namespace tf {

class KeyControl;

/// A fighter's grapple hook, which pulls hand and target together. Every peer makes its own for every body.
class GrappleActivatorAI final : public Hook {
public:
    Template particle;
    Ref<AudioSource> audioSource;
    AudioClip grappleSwoosh;
    AudioClip grappled;
    AudioClip grappleFail;
    /// The body's root, set by the launcher.
    Ref<GameObject> parent;

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;
    void setGrappled(bool holding) override;

    void pull(float dt);

    Ref<KeyControl> control_;
};

} // namespace tf
