#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tf {

/// Plays sounds for an object. Whoever plays one works out how loud it is and where it is heard.
class AudioSource final : public Component {
public:
    AudioClip clip;
    /// For `clip`; they can be changed while that plays.
    float volume = 1.0f;
    float pan = 0.0f;
    bool loop = false;

    /// Plays to its end, whatever becomes of the object, and a little different each time.
    void playOneShot(const AudioClip& sound, Heard heard);
    /// In the middle and as it is, as the interface's sounds are.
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
