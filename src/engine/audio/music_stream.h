#pragma once

#include "engine/audio/ogg_file.h"

#include <array>
#include <deque>

namespace tf {

/// An endless stereo stream, silent where no track is scheduled. Its play position is the audio clock,
/// so a track starts on the very sample that it was scheduled for. The context must be current.
class MusicStream final {
public:
    MusicStream();
    ~MusicStream();

    double now() const;
    /// Tracks are stereo at the mixer's rate, and scheduled in order.
    void schedule(const std::string& path, double time);
    void setVolume(float volume) const;
    void refill();

private:
    struct Track {
        std::unique_ptr<OggFile> file;
        std::int64_t start;
    };

    void queue(unsigned buffer);

    unsigned source_ = 0;
    /// Half a second in all: enough for a slow frame, and less than music is scheduled ahead.
    std::array<unsigned, 8> buffers_{};
    std::deque<Track> tracks_;
    std::int64_t framesQueued_ = 0;
    std::int64_t framesRetired_ = 0;
};

} // namespace tf
