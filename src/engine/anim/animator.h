#pragma once

#include "engine/scene/component.h"

#include <map>
#include <optional>
#include <string_view>

namespace tf {

/// A state machine whose states pose objects. It begins in the state that was added first.
class Animator final : public Component {
public:
    struct State {
        std::string name;
        /// Called with the progress from 0 to 1 while the state plays; once, with 1, if it has no duration.
        std::function<void(float)> pose;
        float duration = 0.0f;
        bool loops = false;
        /// The state that follows by itself when this one has played.
        std::string next;
    };

    /// Taken when its trigger is set or, if it has a `value`, while that integer parameter equals it.
    struct Transition {
        std::string from; ///< Empty for any state.
        std::string to;
        std::string parameter;
        std::optional<int> value;
    };

    void addState(State state) { states_.push_back(std::move(state)); }
    void addTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

    /// A trigger stays set until a transition uses it up or it is reset.
    void setTrigger(std::string_view name) { setInteger(name, 1); }
    void resetTrigger(std::string_view name) { setInteger(name, 0); }
    void setInteger(std::string_view name, int value);
    bool inState(std::string_view name) const { return !states_.empty() && states_[current_].name == name; }

private:
    void awake() override { play(0.0f); }
    void update(float dt) override;

    void takeTransitions();
    void enter(std::string_view name);
    void play(float dt);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int, std::less<>> parameters_;
    std::size_t current_ = 0;
    float time_ = 0.0f;
    bool finished_ = false;
    bool changed_ = true; ///< A parameter or the state has, since the transitions were last looked at.
};

} // namespace tf
