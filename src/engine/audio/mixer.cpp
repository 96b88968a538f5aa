#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace tf {

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    constexpr std::array<ALCint, 7> recordedFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT,
                                                   ALC_FREQUENCY,
                                                   Audio::sampleRate,
                                                   0};
    const bool recorded = output == AudioOutput::recorded;
    ALCdevice* device = recorded ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, recorded ? recordedFormat.data() : nullptr))
        return std::make_unique<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

// Every entry point makes the context current, since a process may run several games.
Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcSetThreadContext(context_);
    for (Channel& channel : channels_) {
        // At the loudest setting some effects play above 1, where OpenAL would cap them.
        constexpr float loudest = 2.0f;
        alGenSources(1, &channel.source);
        alSourcef(channel.source, AL_MAX_GAIN, loudest);
    }
    music_.emplace();
}

Mixer::~Mixer() {
    alcSetThreadContext(context_);
    music_.reset();
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

Audio::Voice Mixer::play(const std::string& path, float volume, bool loop) {
    alcSetThreadContext(context_);
    Channel& channel = freeChannel();
    channel.voice = ++lastVoice_;
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<int>(bufferOf(path)));
    alSourcei(channel.source, AL_LOOPING, loop);
    setVolume(channel.voice, volume);
    alSourcePlay(channel.source);
    return channel.voice;
}

void Mixer::setVolume(Audio::Voice voice, float volume) {
    if (Channel* channel = channelOf(voice))
        alSourcef(channel->source, AL_GAIN, channel->volume = std::max(volume, 0.0f));
}

void Mixer::stop(Audio::Voice voice) {
    if (const Channel* channel = channelOf(voice)) alSourceStop(channel->source);
}

MusicStream& Mixer::music() {
    alcSetThreadContext(context_);
    return *music_;
}

void Mixer::render(std::span<float> samples) {
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<int>(samples.size() / 2));
}

Mixer::Channel* Mixer::channelOf(Audio::Voice voice) {
    alcSetThreadContext(context_);
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? nullptr : &*found;
}

Mixer::Channel& Mixer::freeChannel() {
    for (Channel& channel : channels_) {
        int state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return channel;
    }
    return *std::ranges::min_element(channels_, {}, &Channel::volume);
}

unsigned Mixer::bufferOf(const std::string& path) {
    unsigned& buffer = buffers_[path];
    if (buffer) return buffer;
    OggFile file(path);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(file.frames() * file.channels()));
    file.read(samples);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<int>(std::span(samples).size_bytes()), file.sampleRate());
    return buffer;
}

} // namespace tf
