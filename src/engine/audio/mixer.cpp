#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tf {
namespace {

/// More copies of one sound at once, whatever their takes, only add up to noise and clipping.
constexpr int voicesPerClip = 3;
/// Headroom under full scale, in which the output's limiter can catch a pile of loud sounds without
/// overshooting.
constexpr float masterGain = 0.8f;
/// A sound panned fully to one side comes from straight beside the listener.
constexpr float sideAngle = 1.5707964f;

/// Places a voice around the listener, at the same distance whatever the pan, so that only the pan changes.
void place(unsigned source, float pan) {
    const float angle = std::clamp(pan, -1.0f, 1.0f) * sideAngle;
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
}

/// Without a device, the sound libraries explain on the terminal at length why, before the game says so in
/// one line. Their words show with the debug lines, and are kept out of sight otherwise.
ALCdevice* openPlaybackQuietly() {
    if (log::printsDebugLines()) return alcOpenDevice(nullptr);
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal < 0 || nowhere < 0) {
        for (const int file : {terminal, nowhere})
            if (file >= 0) close(file);
        return alcOpenDevice(nullptr);
    }
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    return device;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    // However many sounds pile up, the output is held under full scale rather than clipped.
    constexpr std::array<ALCint, 3> limited{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    constexpr std::array<ALCint, 9> recordedFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Audio::sampleRate,
        ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    const bool recorded = output == AudioOutput::recorded;
    ALCdevice* device = recorded ? alcLoopbackOpenDeviceSOFT(nullptr) : openPlaybackQuietly();
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, recorded ? recordedFormat.data() : limited.data()))
        return std::make_unique<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

// Every entry point makes the context current, since a process may run several games.
Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcSetThreadContext(context_);
    // Whoever plays a sound has worked out how loud it is; the mixer only places it.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, masterGain);
    for (Channel& channel : channels_) {
        // At the loudest setting some effects play above 1, where OpenAL would cap them.
        constexpr float loudest = 2.0f;
        alGenSources(1, &channel.source);
        alSourcef(channel.source, AL_MAX_GAIN, loudest);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    music_.emplace();
    if (!alcIsExtensionPresent(device_, ALC_EXT_EFX_NAME)) return;
    alGenAuxiliaryEffectSlots(1, &roomSlot_);
    alGenEffects(1, &reverb_);
    alEffecti(reverb_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    setRoom({});
    for (const Channel& channel : channels_)
        alSource3i(channel.source, AL_AUXILIARY_SEND_FILTER, static_cast<int>(roomSlot_), 0, AL_FILTER_NULL);
}

Mixer::~Mixer() {
    alcSetThreadContext(context_);
    music_.reset();
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    if (roomSlot_) alDeleteAuxiliaryEffectSlots(1, &roomSlot_);
    if (reverb_) alDeleteEffects(1, &reverb_);
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

Audio::Voice Mixer::play(const std::string& path, const Playback& playback, bool loop) {
    alcSetThreadContext(context_);
    const unsigned buffer = bufferOf(path);
    Channel& channel = channelFor(playback.clip);
    channel.voice = ++lastVoice_;
    channel.clip = playback.clip;
    channel.gain = playback.gain;
    channel.looped = loop;
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<int>(buffer));
    alSourcei(channel.source, AL_LOOPING, loop);
    alSourcef(channel.source, AL_PITCH, playback.pitch);
    setVolume(channel.voice, playback.heard);
    alSourcePlay(channel.source);
    return channel.voice;
}

void Mixer::hold(const std::string& path) {
    alcSetThreadContext(context_);
    bufferOf(path);
}

void Mixer::setVolume(Audio::Voice voice, Heard heard) {
    Channel* channel = channelOf(voice);
    if (!channel) return;
    channel->volume = std::max(heard.volume, 0.0f) * channel->gain;
    alSourcef(channel->source, AL_GAIN, channel->volume);
    place(channel->source, heard.pan);
}

void Mixer::stop(Audio::Voice voice) {
    if (const Channel* channel = channelOf(voice)) alSourceStop(channel->source);
}

MusicStream& Mixer::music() {
    alcSetThreadContext(context_);
    return *music_;
}

void Mixer::setRoom(const Room& room) {
    alcSetThreadContext(context_);
    if (!roomSlot_) return;
    alEffectf(reverb_, AL_REVERB_DECAY_TIME,
              std::clamp(room.decay, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME));
    alEffectf(reverb_, AL_REVERB_REFLECTIONS_GAIN, std::clamp(room.reflections, 0.0f, 1.0f));
    // The slot takes a copy of the effect, so it is set again after every change.
    alAuxiliaryEffectSloti(roomSlot_, AL_EFFECTSLOT_EFFECT, static_cast<int>(reverb_));
    alAuxiliaryEffectSlotf(roomSlot_, AL_EFFECTSLOT_GAIN, std::clamp(room.wet, 0.0f, 1.0f));
}

void Mixer::render(std::span<float> samples) {
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<int>(samples.size() / 2));
}

Mixer::Channel* Mixer::channelOf(Audio::Voice voice) {
    alcSetThreadContext(context_);
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? nullptr : &*found;
}

bool Mixer::playing(const Channel& channel) {
    int state = 0;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// The oldest copy of a sound gives way to a new one once there are enough of them; otherwise a free voice,
/// or the quietest of those that end by themselves.
Mixer::Channel& Mixer::channelFor(const AudioClip& clip) {
    Channel* oldestCopy = nullptr;
    int copies = 0;
    for (Channel& channel : channels_) {
        if (channel.clip != clip || !playing(channel)) continue;
        ++copies;
        if (!oldestCopy || channel.voice < oldestCopy->voice) oldestCopy = &channel;
    }
    if (copies >= voicesPerClip) return *oldestCopy;
    for (Channel& channel : channels_)
        if (!playing(channel)) return channel;
    return *std::ranges::min_element(channels_, {}, [](const Channel& channel) {
        return channel.looped ? std::numeric_limits<float>::infinity() : channel.volume;
    });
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
