/*
 * Runs a state machine in which integer parameters choose the state and time moves its pose along.
 * An update takes transitions if something has changed, plays the current state, then enters its
 * `next` if it has finished. A trigger is a parameter at 1, put back to 0 by the transition that
 * uses it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

namespace tf {

void Animator::setInteger(std::string_view name, int value) {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) found = parameters_.emplace(name, 0).first;
    changed_ |= std::exchange(found->second, value) != value;
}

void Animator::update(float dt) {
    if (states_.empty()) return;
    // The flag is cleared first because enter() sets it again, so that the new state's transitions
    // are tried in the next update.
    if (std::exchange(changed_, false)) takeTransitions();
    play(dt);
    if (finished_ && !states_[current_].next.empty()) {
        enter(states_[current_].next);
        play(0.0f);
    }
}

void Animator::takeTransitions() {
    for (const Transition& transition : transitions_) {
        if (!transition.from.empty() && !inState(transition.from)) continue;
        int& parameter = parameters_[transition.parameter];
        if (parameter != transition.value.value_or(1)) continue;
        if (!transition.value) parameter = 0;
        if (!inState(transition.to)) return enter(transition.to);
    }
}

void Animator::enter(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw MissingReference("no state " + std::string(name));
    current_ = static_cast<std::size_t>(found - states_.begin());
    time_ = 0.0f;
    finished_ = false;
    changed_ = true;
}

void Animator::play(float dt) {
    if (finished_ || states_.empty()) return;
    const State& state = states_[current_];
    time_ = state.loops ? std::fmod(time_ + dt, state.duration) : time_ + dt;
    // A duration of 0 finishes at once, so the pose gets 1 and nothing is divided by zero.
    finished_ = !state.loops && time_ >= state.duration;
    if (state.pose) state.pose(finished_ ? 1.0f : time_ / state.duration);
}

} // namespace tf
