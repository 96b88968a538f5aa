/*
 * Hands sounds to audio(): one-shots are started and forgotten, while the voice that plays the
 * clip is remembered, so that each late update can carry changed volume and pan to it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace tf {

void AudioSource::playOneShot(const AudioClip& sound, Heard heard) {
    if (heard.volume > 0.0f) audio().play(sound, heard, Playing::varied);
}

void AudioSource::playOneShot(const AudioClip& sound, float loudness) {
    if (loudness > 0.0f) audio().play(sound, {loudness}, Playing::once);
}

void AudioSource::play() {
    stop();
    voice_ = audio().play(clip, {volume, pan}, loop ? Playing::looped : Playing::once);
}

void AudioSource::playScheduled(double time) {
    playsMusic_ = true;
    audio().setMusicVolume(volume);
    audio().scheduleMusic(clip, time);
}

void AudioSource::stop() {
    // Clears the number as it is handed over, so a second stop does nothing.
    if (voice_) audio().stop(std::exchange(voice_, 0));
}

void AudioSource::lateUpdate(float) {
    if (voice_) audio().setVolume(voice_, {volume, pan});
    if (playsMusic_) audio().setMusicVolume(volume);
}

} // namespace tf
