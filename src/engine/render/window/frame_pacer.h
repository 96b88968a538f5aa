#pragma once

#include <chrono>

namespace tf {

/// Holds frames to a steady rate, whether or not showing them waits for the screen.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : due_(now) {}

    /// When to begin the next frame, given that the last has just been shown. Frames keep to a fixed beat, so
    /// oversleeping does not add up; after a stall the beat starts afresh rather than rushing to catch up.
    Clock::time_point nextFrame(Clock::time_point now, int framesPerSecond) {
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        due_ += period;
        if (now > due_ + period) due_ = now;
        return due_;
    }

private:
    Clock::time_point due_;
};

} // namespace tf
