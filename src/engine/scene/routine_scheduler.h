#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tf {

class Clock;
class Component;

/// Holds the waiting routines of a scene and resumes them in the order in which they began to wait.
class RoutineScheduler final {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}

    void start(Component& owner, Routine routine);
    void resumeTimed() { resumeDue(timed_); }
    void resumeAtEndOfFrame() { resumeDue(atEndOfFrame_); }

private:
    struct Waiting {
        Routine routine;
        Ref<Component> owner;
        std::uint32_t deactivations; ///< Of the owner's object when the routine started.
        double dueTime = 0.0;
        std::uint64_t dueFrame = 0;
    };

    void resumeDue(std::vector<Waiting>& queue);
    void advance(Waiting waiting);

    const Clock& clock_;
    std::vector<Waiting> timed_;
    std::vector<Waiting> atEndOfFrame_;
};

} // namespace tf
