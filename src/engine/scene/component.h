#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/shared_state.h"

#include <functional>
#include <string>

namespace tf {

class Audio;
class Clock;
class Display;
class Game;
class GameObject;
class Input;
class Network;
class Physics;
class Preferences;
class Random;
class Scene;
struct Contact;
struct Settings;

/// One behaviour of an object. Public fields are set by the template; the scene calls the overrides.
/// A constructor must not use the object or the game: that is what `awake` is for.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    std::string typeName() const;

    /// A disabled component gets no first frame, steps, updates or contacts. Its routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool running() const { return running_; }
    /// Removes this component, not its object, at the end of the frame.
    void remove();

    /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated.
    void run(Routine routine);
    void after(float delay, std::function<void()> action);

    /// Calls a function on this component's behalf: a missing reference ends it with a logged error.
    template <class Function>
    void guarded(Function&& function) {
        try {
            function();
        } catch (const MissingReference& fault) {
            report(fault);
        }
    }

    Game& game() const;
    Scene& scene() const;
    const Clock& clock() const;
    Random& random() const;
    Input& input() const;
    Physics& physics() const;
    Network& network() const;
    Audio& audio() const;
    Display& display() const;
    Preferences& prefs() const;
    const Settings& settings() const;
    template <class T>
    T& shared() const {
        return sharedState().get<T>();
    }

protected:
    /// Once, as soon as the whole template or scene is built and placed and the object is active.
    virtual void awake() {}
    /// Whenever `running` changes, the first time after `awake` and the last before `destroyed`.
    virtual void switchedOn() {}
    virtual void switchedOff() {}
    /// The first frame.
    virtual void start() {}
    // Whoever does not override one of these three is called once and never again.
    virtual void physicsStep(float /*dt*/) { drop(Phase::physicsStep); }
    virtual void update(float /*dt*/) { drop(Phase::update); }
    virtual void lateUpdate(float /*dt*/) { drop(Phase::lateUpdate); }
    virtual void contactBegan(const Contact&) {}
    virtual void contactEnded(const Contact&) {}
    /// Only after `awake`. Everything that goes in the same frame can still be reached.
    virtual void destroyed() {}

private:
    friend class GameObject;
    friend class Physics;
    friend class Scene;
    friend class SceneIndex;

    enum class Phase : std::uint8_t { physicsStep, update, lateUpdate };
    void drop(Phase phase) { droppedPhases_ |= 1u << static_cast<unsigned>(phase); }
    bool dropped(Phase phase) const { return (droppedPhases_ >> static_cast<unsigned>(phase)) & 1u; }

    void refreshRunning();
    void retire();
    void report(const MissingReference& fault) const;
    SharedState& sharedState() const;

    GameObject* object_ = nullptr;
    std::uint8_t droppedPhases_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool retired_ = false;
};

} // namespace tf
