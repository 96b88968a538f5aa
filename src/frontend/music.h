#pragma once

#include "engine/audio/audio_source.h"

namespace tf {

/// The one music player of a run. It chains random tracks without a gap, across scenes.
class Music final : public Component {
public:
    std::vector<AudioClip> clips;
    Ref<AudioSource> audioSource;

private:
    void start() override;
    void update(float dt) override;
    void scheduleNext();

    /// When the next track starts, on the audio clock.
    double nextEventTime = 0.0;
    int flip = 0;
};

} // namespace tf
