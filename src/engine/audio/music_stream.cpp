/*
 * Keeps one OpenAL source fed from a small ring of buffers, decoding tracks into each just before
 * it is queued. Two frame counts run through it: frames queued decide where in a buffer a track
 * begins, and frames retired carry the clock. Both move on only while refill is called.
 */
#include "engine/audio/music_stream.h"

#include "engine/audio/audio.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr std::int64_t framesPerBuffer = 2756;
constexpr std::int64_t channels = 2;

int query(unsigned source, ALenum what) {
    int value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

MusicStream::MusicStream() {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<int>(buffers_.size()), buffers_.data());
    // Silence at first, as no track is scheduled yet.
    for (const unsigned buffer : buffers_) queue(buffer);
    alSourcePlay(source_);
}

MusicStream::~MusicStream() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<int>(buffers_.size()), buffers_.data());
}

double MusicStream::now() const {
    // The offset counts from the oldest buffer still queued, so with three buffers retired an
    // offset of 100 is frame 8368.
    return static_cast<double>(framesRetired_ + query(source_, AL_SAMPLE_OFFSET)) / Audio::sampleRate;
}

void MusicStream::schedule(const std::string& path, double time) {
    tracks_.push_back({std::make_unique<OggFile>(path), std::llround(time * Audio::sampleRate)});
}

void MusicStream::setVolume(float volume) const {
    alSourcef(source_, AL_GAIN, std::max(volume, 0.0f));
}

void MusicStream::refill() {
    // A stall longer than the queue stops the source; it goes on from where it was.
    const bool stopped = query(source_, AL_SOURCE_STATE) != AL_PLAYING;
    for (int done = query(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        framesRetired_ += framesPerBuffer;
        queue(buffer);
    }
    if (stopped) alSourcePlay(source_);
}

void MusicStream::queue(unsigned buffer) {
    std::array<std::int16_t, framesPerBuffer * channels> samples{};
    while (!tracks_.empty() && tracks_.front().start < framesQueued_ + framesPerBuffer) {
        // A track due at frame 3000 begins 244 frames into the second buffer; one that is already
        // running goes on at 0.
        const std::int64_t offset = std::max<std::int64_t>(tracks_.front().start - framesQueued_, 0);
        // A full read keeps the track for the next buffer. After a short one it is dropped, and
        // the rest stays silent unless another track is due.
        if (tracks_.front().file->read(std::span(samples).subspan(offset * channels))) break;
        tracks_.pop_front();
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), sizeof samples, Audio::sampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    framesQueued_ += framesPerBuffer;
}

} // namespace tf
