#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tf {

/// Plays sounds for an object. Sounds have no place: whoever plays one works out how loud it is.
class AudioSource final : public Component {
public:
    AudioClip clip;
    /// For `clip`; it can be changed while that plays.
    float volume = 1.0f;
    bool loop = false;

    /// Plays to its end, whatever becomes of the object.
    void playOneShot(const AudioClip& sound, float loudness = 1.0f);
    /// Plays `clip` until it ends, is stopped or the object goes.
    void play();
    /// Streams `clip` as music from that time on the audio clock. Music before it plays to its end.
    void playScheduled(double time);
    void stop();

private:
    void lateUpdate(float) override;
    void switchedOff() override { stop(); }

    std::uint64_t voice_ = 0;
    bool playsMusic_ = false;
};

} // namespace tf
