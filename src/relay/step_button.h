#pragma once

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <deque>
#include <utility>

namespace tf {

/// Hands the presses and releases of a key or mouse button, which come by the frame, to the physics steps:
/// each exactly once, however many steps a frame has.
template <class Button>
class StepButton final {
public:
    /// What one frame brought. Both are set for a tap that was over within the frame.
    struct Change {
        bool pressed = false;
        bool released = false;
    };

    explicit StepButton(Button button) : button_(button) {}

    /// For every update, since its frame may have had no step.
    void watch(const Component& reader) {
        const std::uint64_t frame = reader.clock().frame();
        if (std::exchange(seenFrame_, frame) == frame) return;
        const Input& input = reader.input();
        const Change change{input.pressed(button_), input.released(button_) && !input.held(button_)};
        if (change.pressed || change.released) waiting_.push_back(change);
    }

    /// For every step: the oldest change that no step has had.
    Change take(const Component& reader) {
        watch(reader);
        if (waiting_.empty()) return {};
        const Change oldest = waiting_.front();
        waiting_.pop_front();
        return oldest;
    }

    /// Takes a change into a flag that a press sets and a release clears.
    void apply(const Component& reader, bool& flag) {
        const Change change = take(reader);
        flag = (flag || change.pressed) && !change.released;
    }

private:
    Button button_;
    std::uint64_t seenFrame_ = 0;
    std::deque<Change> waiting_;
};

} // namespace tf
