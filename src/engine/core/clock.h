#pragma once

#include <cstdint>

namespace tf {

/// Game time. It moves only when the game is given a frame, so a test can run it at any speed.
class Clock final {
public:
    static constexpr float stepLength = 0.02f;

    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    /// The length of this frame; inside a physics step, the length of the step.
    float frameTime() const { return inStep_ ? stepLength : frameTime_; }
    /// The length of this frame as it was handed in, however long a stall: what a frame counter counts.
    float realFrameTime() const { return realFrameTime_; }
    /// How far the frame is between the last physics step and the next, from 0 to 1.
    float stepFraction() const { return static_cast<float>(unstepped_) / stepLength; }

    /// A stall counts as `longestFrame` only, so that catching up cannot cause the next one.
    void beginFrame(float seconds) {
        realFrameTime_ = seconds;
        frameTime_ = seconds < longestFrame ? seconds : longestFrame;
        now_ += frameTime_;
        unstepped_ += frameTime_;
        ++frame_;
    }

    /// Begins the next physics step if one is due.
    bool nextStep() {
        inStep_ = unstepped_ >= stepLength;
        if (inStep_) unstepped_ -= stepLength;
        return inStep_;
    }

private:
    static constexpr float longestFrame = 0.1f;

    double now_ = 0.0;
    double unstepped_ = 0.0;
    std::uint64_t frame_ = 0;
    float frameTime_ = 0.0f;
    float realFrameTime_ = 0.0f;
    bool inStep_ = false;
};

} // namespace tf
