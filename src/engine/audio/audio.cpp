#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#include <cmath>

namespace tf {

Audio::Audio(std::string folder, AudioOutput output) : folder_(std::move(folder)), output_(output) {
    if (output == AudioOutput::silent) return;
    mixer_ = Mixer::open(output);
    if (!mixer_) log::warn("There is no sound device; the game runs silent.");
}

Audio::~Audio() = default;

Audio::Voice Audio::play(const AudioClip& clip, float volume, bool loop) {
    if (length(clip) <= 0.0) return 0;
    played.emit({.clip = clip, .volume = volume});
    return mixer_ ? mixer_->play(pathOf(clip), volume, loop) : 0;
}

void Audio::setVolume(Voice voice, float volume) {
    if (mixer_) mixer_->setVolume(voice, volume);
}

void Audio::stop(Voice voice) {
    if (mixer_) mixer_->stop(voice);
}

double Audio::now() const {
    return mixer_ ? mixer_->music().now() : gameTime_;
}

double Audio::length(const AudioClip& clip) {
    if (!clip) return 0.0;
    const auto [entry, isNew] = lengths_.try_emplace(clip.name());
    if (isNew) {
        entry->second = OggFile(pathOf(clip)).length();
        if (entry->second <= 0.0) log::error("Cannot read the sound {}", pathOf(clip));
    }
    return entry->second;
}

void Audio::scheduleMusic(const AudioClip& clip, double time) {
    if (length(clip) > 0.0 && mixer_) mixer_->music().schedule(pathOf(clip), time);
}

void Audio::setMusicVolume(float volume) {
    if (mixer_) mixer_->music().setVolume(volume);
}

void Audio::update(float dt) {
    gameTime_ += dt;
    if (!mixer_) return;
    mixer_->music().refill();
    if (output_ != AudioOutput::recorded) return;
    const std::size_t mixed = recording_.size();
    recording_.resize(2 * static_cast<std::size_t>(std::llround(gameTime_ * sampleRate)));
    mixer_->render(std::span(recording_).subspan(mixed));
}

} // namespace tf
