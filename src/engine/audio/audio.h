#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/signal.h"

#include <map>

namespace tf {

class Mixer;

/// One effect as it is started.
struct Playback {
    AudioClip clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// On top of the volume.
    float gain = 1.0f;
};

/// The sound of one game: effects, and one line of music that is timed to the sample.
class Audio final {
public:
    static constexpr int sampleRate = 44100;
    using Voice = std::uint64_t;

    Audio(std::string folder, AudioOutput output);
    ~Audio();

    /// When all voices are busy the quietest gives way. 0 if nothing plays.
    Voice play(const AudioClip& clip, float volume, bool loop);
    void setVolume(Voice voice, float volume);
    void stop(Voice voice);
    /// Every effect that is started.
    Signal<const Playback&> played;

    /// The audio clock, in seconds.
    double now() const;
    /// In seconds.
    double length(const AudioClip& clip);
    void scheduleMusic(const AudioClip& clip, double time);
    void setMusicVolume(float volume);

    void update(float dt);
    /// With recorded output, the mix so far: left and right by turns.
    const std::vector<float>& recording() const { return recording_; }

private:
    std::string pathOf(const AudioClip& clip) const { return folder_ + "/" + clip.name() + ".ogg"; }

    std::string folder_;
    AudioOutput output_;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, double> lengths_;
    double gameTime_ = 0.0;
    std::vector<float> recording_;
};

} // namespace tf
