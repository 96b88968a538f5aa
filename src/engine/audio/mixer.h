#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/music_stream.h"

#include <AL/alc.h>

#include <optional>

namespace tf {

/// One OpenAL device with its voices and its decoded effects.
class Mixer final {
public:
    /// Null if there is no such output.
    static std::unique_ptr<Mixer> open(AudioOutput output);
    Mixer(ALCdevice* device, ALCcontext* context);
    ~Mixer();

    Audio::Voice play(const std::string& path, const Playback& playback, bool loop);
    /// Decodes the file now and keeps it, as playing it would.
    void hold(const std::string& path);
    void setVolume(Audio::Voice voice, Heard heard);
    void stop(Audio::Voice voice);
    MusicStream& music();
    /// Without the reverb extension the effects stay dry.
    void setRoom(const Room& room);
    /// Mixes the next samples of a recorded output.
    void render(std::span<float> samples);

private:
    struct Channel {
        unsigned source = 0;
        Audio::Voice voice = 0; ///< Later voices have larger numbers.
        /// The event, whichever of its takes plays.
        AudioClip clip;
        float gain = 1.0f;
        float volume = 0.0f;
        /// Plays until it is stopped, so no other sound takes its place.
        bool looped = false;
    };

    static bool playing(const Channel& channel);
    Channel* channelOf(Audio::Voice voice);
    Channel& channelFor(const AudioClip& clip);
    unsigned bufferOf(const std::string& path);

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, 40> channels_;
    std::map<std::string, unsigned> buffers_;
    std::optional<MusicStream> music_;
    unsigned roomSlot_ = 0;
    unsigned reverb_ = 0;
    Audio::Voice lastVoice_ = 0;
};

} // namespace tf
